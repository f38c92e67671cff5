/*
 * Draws into cairo images and converts them to the game's textures. A Canvas owns the pixels;
 * enter_picture sets its context up so that SVG units fill one atlas cell, and SvgLayers::draw
 * then renders a group of the page through that mapping. Canvas::texture finally copies the result
 * out, bottom row first.
 */
#include "tools/pages/raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>

#include "tools/pages/picture_area.h"

namespace pages {

PixelRect pixels_of(const AtlasRect& r, int width, int height) {
  return {r.left * width, (1 - r.top) * height, (r.right - r.left) * width, (r.top - r.bottom) * height};
}

PixelRect inset(const PixelRect& r, double by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

Canvas::Canvas(int width, int height, cairo_format_t format)
    : width_(width), height_(height), format_(format),
      surface_(cairo_image_surface_create(format, width, height)), cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

engine::TextureData Canvas::texture() const {
  // Cairo requires a flush before its pixels are read directly, or pending drawing could be
  // missing.
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  engine::TextureData t;
  t.width = static_cast<std::uint32_t>(width_);
  t.height = static_cast<std::uint32_t>(height_);
  t.format = format_ == CAIRO_FORMAT_A8 ? engine::PixelFormat::a8 : engine::PixelFormat::rgba8;
  t.pixels.resize(std::size_t(width_) * height_ * engine::bytes_per_pixel(t.format));
  std::uint8_t* out = t.pixels.data();
  for (int y = height_ - 1; y >= 0; --y) {  // the texture's first row is the image's bottom row
    const unsigned char* row = data + std::size_t(y) * stride;
    if (t.format == engine::PixelFormat::a8) {
      out = std::copy(row, row + width_, out);
      continue;
    }
    for (int x = 0; x < width_; ++x) {
      std::uint32_t argb;
      std::memcpy(&argb, row + 4 * x, 4);
      const std::uint32_t a = argb >> 24;
      // Cairo stores colours multiplied by alpha; this divides it out, rounding to nearest: c = 64
      // with a = 128 gives (16320 + 64) / 128 = 128. Zero alpha would divide by zero, so it gives
      // 0.
      auto straight = [a](std::uint32_t c) { return std::uint8_t(a == 0 ? 0 : (c * 255 + a / 2) / a); };
      *out++ = straight((argb >> 16) & 0xFF);
      *out++ = straight((argb >> 8) & 0xFF);
      *out++ = straight(argb & 0xFF);
      *out++ = std::uint8_t(a);
    }
  }
  return t;
}

bool Canvas::write_png(const std::string& path) const {
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// The clip is set first, while units are still pixels. Clip and mapping stay on the context, so a
// caller drawing several cells needs cairo_save and cairo_restore around each.
void enter_picture(cairo_t* cr, const PixelRect& cell, double margin) {
  const PixelRect clip = inset(cell, margin);
  cairo_rectangle(cr, clip.x, clip.y, clip.w, clip.h);
  cairo_clip(cr);
  cairo_translate(cr, cell.x, cell.y);
  cairo_scale(cr, cell.w / picture_width, cell.h / picture_height);
}

// Takes over the caller's reference; it is released when the last copy of the object goes.
SvgLayers::SvgLayers(RsvgHandle* handle) : handle_(handle, [](RsvgHandle* h) { g_object_unref(h); }) {}

std::optional<SvgLayers> SvgLayers::open(const std::string& svg, std::string* error) {
  GError* e = nullptr;
  RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &e);
  if (!h) {
    if (error) *error = e ? e->message : "librsvg could not read the document";
    if (e) g_error_free(e);
    return std::nullopt;
  }
  return SvgLayers(h);
}

bool SvgLayers::draw(cairo_t* cr, const char* group_id) const {
  const RsvgRectangle viewport{0, 0, picture_width, picture_height};
  const std::string id = std::string("#") + group_id;
  GError* e = nullptr;
  const bool ok = rsvg_handle_render_layer(handle_.get(), cr, id.c_str(), &viewport, &e);
  if (e) g_error_free(e);
  return ok;
}

}  // namespace pages
