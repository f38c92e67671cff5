/*
 * Draws SVG files onto a cairo surface and converts its pixels into a game texture. A Canvas owns
 * its surface for life; draw_svg can be called many times, each call drawing over what is already
 * there, and texture() then copies the result out. On the way premultiplied_to_texture divides out
 * the alpha and flips the rows, and spread_colour then gives colour to the empty pixels near drawn
 * ones. svg_aspect stands apart and needs no canvas.
 */
#include "tools/art/raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <vector>

namespace {
// How far (in pixels) a drawn colour spreads into the transparent pixels around it.
constexpr int colour_spread = 4;

struct Rgb {
  std::uint8_t r, g, b;
};

// Divides by the alpha, so a must not be 0. Adding a / 2 rounds to nearest: 64 at alpha 128 gives
// (16320 + 64) / 128 = 128.
std::uint8_t unpremultiply(std::uint32_t c, std::uint32_t a) {
  const std::uint32_t v = (c * 255 + a / 2) / a;
  // A channel larger than its alpha would pass 255 and wrap in the cast: 200 at alpha 100 gives
  // 510, which would become 254.
  return std::uint8_t(v > 255 ? 255 : v);
}

// Gives each fully transparent pixel the average colour of its drawn (or already reached) neighbours,
// one ring at a time.
void spread_colour(std::vector<std::uint8_t>& rgba, int width, int height) {
  std::vector<char> known(std::size_t(width) * height);
  for (std::size_t i = 0; i < known.size(); ++i) known[i] = rgba[i * 4 + 3] != 0;
  for (int ring = 0; ring < colour_spread; ++ring) {
    // Pixels reached in this ring are marked in `next` only, so they become sources in the
    // following ring. Marked in `known`, they would pass their colour along the scan order, right
    // and down, far beyond one pixel a ring.
    std::vector<char> next = known;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const std::size_t i = std::size_t(y) * width + x;
        if (known[i]) continue;
        unsigned r = 0, g = 0, b = 0, n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const std::size_t j = std::size_t(ny) * width + nx;
            if (!known[j]) continue;
            r += rgba[j * 4];
            g += rgba[j * 4 + 1];
            b += rgba[j * 4 + 2];
            ++n;
          }
        // No neighbour has a colour yet: a later ring may reach this pixel, and if none does it
        // stays as it was.
        if (n == 0) continue;
        // Only the colour changes. The alpha stays 0, so the pixel is still invisible.
        rgba[i * 4] = std::uint8_t(r / n);
        rgba[i * 4 + 1] = std::uint8_t(g / n);
        rgba[i * 4 + 2] = std::uint8_t(b / n);
        next[i] = 1;
      }
    known.swap(next);
  }
}
}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Canvas::~Canvas() { cairo_surface_destroy(surface_); }

bool Canvas::draw_svg(const std::string& file, const PixelRect& into, std::string* error) {
  GError* failure = nullptr;
  RsvgHandle* svg = rsvg_handle_new_from_file(file.c_str(), &failure);
  if (!svg) {
    if (error) *error = file + ": " + (failure ? failure->message : "unreadable");
    if (failure) g_error_free(failure);
    return false;
  }
  cairo_t* cr = cairo_create(surface_);
  // The clip keeps a drawing that overhangs its rectangle out of the neighbouring sprites of an
  // atlas. It ends with this call's own context.
  cairo_rectangle(cr, into.x, into.y, into.width, into.height);
  cairo_clip(cr);
  const RsvgRectangle viewport{double(into.x), double(into.y), double(into.width), double(into.height)};
  const bool drawn = rsvg_handle_render_document(svg, cr, &viewport, &failure);
  if (!drawn && error) *error = file + ": " + (failure ? failure->message : "cannot be drawn");
  if (failure) g_error_free(failure);
  cairo_destroy(cr);
  g_object_unref(svg);
  return drawn;
}

engine::TextureData Canvas::texture() const {
  // Cairo may still hold back drawing, which must reach the memory before the bytes are read
  // directly.
  cairo_surface_flush(surface_);
  return premultiplied_to_texture(cairo_image_surface_get_data(surface_), width_, height_,
                                  cairo_image_surface_get_stride(surface_));
}

engine::TextureData premultiplied_to_texture(const std::uint8_t* argb, int width, int height, int stride) {
  engine::TextureData t;
  t.width = std::uint32_t(width);
  t.height = std::uint32_t(height);
  t.format = engine::PixelFormat::rgba8;
  t.pixels.resize(std::size_t(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = argb + std::size_t(y) * stride;
    std::uint8_t* out = t.pixels.data() + std::size_t(height - 1 - y) * width * 4;
    for (int x = 0; x < width; ++x) {
      std::uint32_t p;
      std::memcpy(&p, row + x * 4, 4);  // native-endian 0xAARRGGBB
      const std::uint32_t a = p >> 24;
      // An empty pixel has no colour to recover and would divide by zero; it keeps the zeros from
      // resize until spread_colour.
      if (a != 0) {
        out[x * 4] = unpremultiply((p >> 16) & 0xff, a);
        out[x * 4 + 1] = unpremultiply((p >> 8) & 0xff, a);
        out[x * 4 + 2] = unpremultiply(p & 0xff, a);
      }
      out[x * 4 + 3] = std::uint8_t(a);
    }
  }
  // Has to wait until every alpha is written, since it tells drawn pixels from empty ones by
  // alpha.
  spread_colour(t.pixels, width, height);
  return t;
}

double svg_aspect(const std::string& file) {
  RsvgHandle* svg = rsvg_handle_new_from_file(file.c_str(), nullptr);
  if (!svg) return 0;
  gboolean has_width = false, has_height = false, has_viewbox = false;
  RsvgLength w, h;
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(svg, &has_width, &w, &has_height, &h, &has_viewbox, &box);
  g_object_unref(svg);
  // A file without a viewBox also gives 0, even if it states a width and height. A viewBox 200
  // wide and 100 high gives 0.5.
  return has_viewbox && box.width > 0 ? box.height / box.width : 0;
}

// Fontconfig (used by librsvg for text) keeps its configuration for the life of the process and
// never frees it; leak checks of sanitizer builds ignore that.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
