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
// The build's common glyphs fill about half of it; the rest is for others met at run time.
constexpr std::uint32_t atlas_width = 1024;
constexpr std::uint32_t atlas_height = 1024;

constexpr GlyphTable::Settings bake_settings{int(baked_em_pixels), sdf_padding, sdf_edge, atlas_gap};

TextureData empty_atlas() {
  TextureData d;
  d.width = atlas_width;
  d.height = atlas_height;
  d.format = PixelFormat::a8;
  d.pixels.assign(std::size_t(atlas_width) * atlas_height, 0);
  return d;
}

TexturePtr atlas_texture(const std::string& font_name, TextureData pixels) {
  auto atlas = std::make_shared<Texture>();
  atlas->name = font_name + "/atlas";
  atlas->data = std::move(pixels);
  atlas->keep_pixels = true;  // glyphs are added to it later
  return atlas;
}

std::uint64_t fingerprint_of(const std::vector<std::uint8_t>& bytes) { return fingerprint(bytes.data(), bytes.size()); }

}  // namespace

struct Font::Face {
  std::vector<std::uint8_t> bytes;
  stbtt_fontinfo info{};
  float em_scale = 0;  // font units to ems
};

Font::~Font() = default;

std::shared_ptr<Font> Font::load(std::vector<std::uint8_t> ttf, std::string name, std::optional<Prebaked> prebaked) {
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

  if (prebaked) {
    const std::string refused = font->take_prebaked(std::move(*prebaked));
    if (!refused.empty()) log_line("font \"" + font->name_ + "\": prebaked glyphs refused (" + refused + "); baking them as needed");
  }
  if (!font->atlas_) font->atlas_ = atlas_texture(font->name_, empty_atlas());
  return font;
}

std::string Font::take_prebaked(Prebaked prebaked) {
  std::string why;
  std::optional<GlyphTable> table = parse_glyph_table(prebaked.table, &why);
  if (!table) return why;
  if (table->font_size != face_->bytes.size() || table->font_fingerprint != fingerprint_of(face_->bytes))
    return "baked from another font";
  if (!(table->settings == bake_settings)) return "baked another way";
  if (table->atlas_width != int(atlas_width) || table->atlas_height != int(atlas_height)) return "atlas of another size";
  const std::optional<TextureData>& pixels = prebaked.atlas;
  if (!pixels) return "no atlas";
  if (pixels->format != PixelFormat::a8 || pixels->width != atlas_width || pixels->height != atlas_height ||
      pixels->pixels.size() != std::size_t(atlas_width) * atlas_height)
    return "the atlas is not the table's";
  if (fingerprint_of(pixels->pixels) != table->atlas_fingerprint) return "the atlas's pixels are not the table's";

  atlas_ = atlas_texture(name_, std::move(*prebaked.atlas));
  for (const GlyphTable::Glyph& g : table->glyphs) glyphs_.emplace(g.code, glyph_from(g));
  baked_ = std::move(table->glyphs);
  shelf_x_ = table->shelf_x;
  shelf_y_ = table->shelf_y;
  shelf_height_ = table->shelf_height;
  return {};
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

GlyphTable Font::glyph_table() const {
  GlyphTable t;
  t.font_size = face_->bytes.size();
  t.font_fingerprint = fingerprint_of(face_->bytes);
  t.settings = bake_settings;
  t.atlas_width = int(atlas_->data.width);
  t.atlas_height = int(atlas_->data.height);
  t.atlas_fingerprint = fingerprint_of(atlas_->data.pixels);
  t.shelf_x = shelf_x_;
  t.shelf_y = shelf_y_;
  t.shelf_height = shelf_height_;
  t.glyphs = baked_;
  return t;
}

Font::Glyph Font::bake(char32_t c) {
  const stbtt_fontinfo& info = face_->info;
  const int index = stbtt_FindGlyphIndex(&info, int(c));  // 0: the font's missing-glyph box
  GlyphTable::Glyph baked{c};
  const float pixel_scale = face_->em_scale * baked_em_pixels;
  int w = 0, h = 0;
  unsigned char* sdf = stbtt_GetGlyphSDF(&info, pixel_scale, index, sdf_padding, sdf_edge, sdf_scale, &w, &h,
                                         &baked.offset_x, &baked.offset_y);
  if (!sdf) {  // a blank such as the space
    baked_.push_back(baked);
    return glyph_from(baked);
  }
  if (place(w, h, baked.x, baked.y)) {
    // Bitmap rows run top down; the atlas, like every texture here, bottom up.
    auto& pixels = atlas_->data.pixels;
    for (int row = 0; row < h; ++row)
      std::memcpy(&pixels[std::size_t(baked.y + h - 1 - row) * atlas_width + std::size_t(baked.x)],
                  sdf + std::size_t(row) * std::size_t(w), std::size_t(w));
    ++atlas_->version;
    baked.width = w;
    baked.height = h;
    baked_.push_back(baked);
  } else if (!full_logged_) {
    full_logged_ = true;
    log_line("font \"" + name_ + "\": glyph atlas is full; further new characters are not shown");
  }
  stbtt_FreeSDF(sdf, nullptr);
  return glyph_from(baked);
}

Font::Glyph Font::glyph_from(const GlyphTable::Glyph& baked) const {
  Glyph g;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, stbtt_FindGlyphIndex(&face_->info, int(baked.code)), &advance, &bearing);
  g.advance = float(advance) * face_->em_scale;
  if (baked.blank()) return g;
  g.visible = true;
  g.left = float(baked.offset_x) / baked_em_pixels;
  g.right = float(baked.offset_x + baked.width) / baked_em_pixels;
  g.top = float(-baked.offset_y) / baked_em_pixels;
  g.bottom = float(-baked.offset_y - baked.height) / baked_em_pixels;
  g.u0 = float(baked.x) / float(atlas_width);
  g.u1 = float(baked.x + baked.width) / float(atlas_width);
  g.v0 = float(baked.y) / float(atlas_height);
  g.v1 = float(baked.y + baked.height) / float(atlas_height);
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
