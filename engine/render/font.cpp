#include "/tmp/st.h"
#include "engine/render/font.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace engine {
namespace {

// Glyphs are baked with this many pixels to the em; distances reach `sdf_padding` pixels out.
constexpr float baked_em_pixels = 48;
constexpr int sdf_padding = 6;
constexpr unsigned char sdf_edge = 128;
constexpr float sdf_scale = float(sdf_edge) / float(sdf_padding);
// Room between glyphs in the atlas, so filtering never reaches a neighbour.
constexpr int atlas_gap = 2;
constexpr std::uint32_t atlas_width = 2048;
constexpr std::uint32_t atlas_height = 1024;

}  // namespace

struct Font::Face {
  std::vector<std::uint8_t> bytes;
  stbtt_fontinfo info{};
  float em_scale = 0;  // font units to ems
};

Font::~Font() = default;

std::shared_ptr<Font> Font::load(std::vector<std::uint8_t> ttf, std::string name) {
  auto face = std::make_unique<Face>();
  face->bytes = std::move(ttf);
  const int offset = face->bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(face->bytes.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
    log_line("font \"" + name + "\": not a TrueType font");
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font);
  font->name_ = std::move(name);
  face->em_scale = stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
  font->line_spacing_ = float(ascent - descent + gap) * face->em_scale;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  font->cap_height_ = stbtt_GetCodepointBox(&face->info, 'H', &x0, &y0, &x1, &y1) ? float(y1) * face->em_scale
                                                                                  : float(ascent) * face->em_scale;
  font->face_ = std::move(face);

  auto atlas = std::make_shared<Texture>();
  atlas->name = font->name_ + "/atlas";
  atlas->data.width = atlas_width;
  atlas->data.height = atlas_height;
  atlas->data.format = PixelFormat::a8;
  atlas->data.pixels.assign(std::size_t(atlas_width) * atlas_height, 0);
  atlas->keep_pixels = true;  // glyphs are added to it later
  font->atlas_ = std::move(atlas);
  return font;
}

bool Font::has_glyph(char32_t c) const { return stbtt_FindGlyphIndex(&face_->info, int(c)) != 0; }

const Font::Glyph& Font::glyph(char32_t c) {
  auto found = glyphs_.find(c);
  if (found != glyphs_.end()) return found->second;
  return glyphs_.emplace(c, bake(c)).first->second;
}

float Font::kerning(char32_t left, char32_t right) const {
  return float(stbtt_GetCodepointKernAdvance(&face_->info, int(left), int(right))) * face_->em_scale;
}

MaterialPtr Font::make_material(std::string name) const {
  auto m = std::make_shared<Material>();
  m->name = std::move(name);
  m->texture = atlas_;
  m->shader = ShaderKind::distance_field;
  return m;
}

Font::Glyph Font::bake(char32_t c) {
  StT st("bake");
  const stbtt_fontinfo& info = face_->info;
  const int index = stbtt_FindGlyphIndex(&info, int(c));  // 0: the font's missing-glyph box
  Glyph g;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
  g.advance = float(advance) * face_->em_scale;

  const float pixel_scale = face_->em_scale * baked_em_pixels;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* sdf = stbtt_GetGlyphSDF(&info, pixel_scale, index, sdf_padding, sdf_edge, sdf_scale, &w, &h, &xoff, &yoff);
  if (!sdf) return g;  // a blank such as the space

  int ax = 0, ay = 0;
  if (place(w, h, ax, ay)) {
    // Bitmap rows run top down; the atlas, like every texture here, bottom up.
    auto& pixels = atlas_->data.pixels;
    for (int row = 0; row < h; ++row)
      std::memcpy(&pixels[std::size_t(ay + h - 1 - row) * atlas_width + std::size_t(ax)], sdf + std::size_t(row) * std::size_t(w),
                  std::size_t(w));
    ++atlas_->version;
    g.visible = true;
    g.left = float(xoff) / baked_em_pixels;
    g.right = float(xoff + w) / baked_em_pixels;
    g.top = float(-yoff) / baked_em_pixels;
    g.bottom = float(-yoff - h) / baked_em_pixels;
    g.u0 = float(ax) / float(atlas_width);
    g.u1 = float(ax + w) / float(atlas_width);
    g.v0 = float(ay) / float(atlas_height);
    g.v1 = float(ay + h) / float(atlas_height);
  } else if (!full_logged_) {
    full_logged_ = true;
    log_line("font \"" + name_ + "\": glyph atlas is full; further new characters are not shown");
  }
  stbtt_FreeSDF(sdf, nullptr);
  return g;
}

bool Font::place(int width, int height, int& x, int& y) {
  if (shelf_x_ + width + atlas_gap > int(atlas_width)) {
    shelf_y_ += shelf_height_ + atlas_gap;
    shelf_x_ = 0;
    shelf_height_ = 0;
  }
  if (shelf_y_ + height + atlas_gap > int(atlas_height) || width + atlas_gap > int(atlas_width)) return false;
  x = shelf_x_ + atlas_gap;
  y = shelf_y_ + atlas_gap;
  shelf_x_ += width + atlas_gap;
  shelf_height_ = std::max(shelf_height_, height);
  return true;
}

}  // namespace engine
