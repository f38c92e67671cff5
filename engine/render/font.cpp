#include "engine/render/font.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/font_check.h"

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

// Bigger glyphs, or more vertex-and-pixel pairs than this, are not baked; a font's own glyphs stay
// far below both (the largest of the game's font: about 100 pixels and half a million pairs).
constexpr int max_baked_side = 4 * int(baked_em_pixels) + 2 * sdf_padding;
constexpr std::uint64_t max_bake_work = std::uint64_t(1) << 24;

constexpr GlyphTable::Settings bake_settings{int(baked_em_pixels), sdf_padding, sdf_edge, atlas_gap};

TextureData empty_atlas() {
  TextureData d;
  d.width = atlas_width;
  d.height = atlas_height;
  d.format = PixelFormat::a8;
  d.pixels.assign(std::size_t(atlas_width) * atlas_height, 0);
  return d;
}

// An atlas without a file to read it again from keeps its pixels: glyphs are added to them later.
TexturePtr atlas_texture(const std::string& font_name, TextureData pixels, std::optional<EncodedPixels> file = std::nullopt) {
  auto atlas = std::make_shared<Texture>();
  atlas->name = font_name + "/atlas";
  atlas->data = std::move(pixels);
  atlas->keep_pixels = !file;
  atlas->encoded = std::move(file);
  return atlas;
}

std::uint64_t fingerprint_of(const std::vector<std::uint8_t>& bytes) { return fingerprint(bytes.data(), bytes.size()); }

// A kerning pair as one key.
std::uint64_t pair_key(char32_t left, char32_t right) { return std::uint64_t(left) << 32 | right; }

}  // namespace

struct Font::Face {
  std::vector<std::uint8_t> bytes;
  stbtt_fontinfo info{};
};

Font::~Font() = default;

Font::Source Font::Source::of(std::vector<std::uint8_t> ttf) {
  const std::size_t size = ttf.size();
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(ttf));
  return {size, [bytes]() -> std::optional<std::vector<std::uint8_t>> { return std::move(*bytes); }};
}

std::shared_ptr<Font> Font::from_source(Source source, std::string name, std::optional<Prebaked> prebaked) {
  std::shared_ptr<Font> font(new Font);
  font->name_ = std::move(name);
  const std::string& shown = font->name_;
  const std::string not_taken = prebaked ? font->take_prebaked(*prebaked, &source.size) : "none";
  if (not_taken.empty()) {
    font->opening_.emplace([source = std::move(source), size = font->font_size_, print = font->font_fingerprint_] {
      return open_source(source, size, print);
    });
    return font;
  }
  std::optional<std::vector<std::uint8_t>> ttf = source.unpack ? source.unpack() : std::nullopt;
  const std::string problem = ttf ? font_problem(ttf->data(), ttf->size()) : source.unpack ? "not readable" : "missing";
  if (!problem.empty() || !font->open_face(std::move(*ttf))) {
    log_line("font \"" + shown + "\": refused (" + (problem.empty() ? "not read by the rasteriser" : problem) + ")");
    // Glyphs baked from other bytes are still glyphs of some font, and all there is to show.
    const std::string refused = prebaked ? font->take_prebaked(*prebaked, nullptr) : "none";
    if (!refused.empty()) {
      log_line("font \"" + shown + "\": no prebaked glyphs to fall back on (" + refused + ")");
      return nullptr;
    }
    log_line("font \"" + shown + "\": showing only the glyphs the build baked");
    return font;
  }
  font->measure_face();
  if (prebaked) log_line("font \"" + shown + "\": prebaked glyphs refused (" + not_taken + "); baking them as needed");
  font->atlas_ = atlas_texture(font->name_, empty_atlas());
  return font;
}

bool Font::open_face(std::vector<std::uint8_t> ttf) {
  auto face = std::make_unique<Face>();
  face->bytes = std::move(ttf);
  if (!stbtt_InitFont(&face->info, face->bytes.data(), 0)) return false;
  face_ = std::move(face);
  return true;
}

void Font::measure_face() {
  const stbtt_fontinfo& info = face_->info;
  font_size_ = face_->bytes.size();
  font_fingerprint_ = fingerprint_of(face_->bytes);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  set_measures(int(std::lround(1.0f / stbtt_ScaleForMappingEmToPixels(&info, 1.0f))), ascent - descent + gap,
               stbtt_GetGlyphBox(&info, glyph_index('H'), &x0, &y0, &x1, &y1) ? y1 : ascent);
}

// The prebaked glyphs were taken with the measures of their table; the bytes they were baked from
// passed the font check when the build baked them (it refuses a font that fails), so bytes with
// their fingerprint are not walked again. Any other bytes are refused: texts on screen show the
// prebaked glyphs already, and glyphs of another font beside them would not match.
Font::Opened Font::open_source(const Source& source, std::size_t size, std::uint64_t print) {
  Opened out;
  out.bytes = source.unpack ? source.unpack() : std::nullopt;
  if (!out.bytes) {
    out.problem = "not readable";
  } else if (out.bytes->size() != size || fingerprint_of(*out.bytes) != print) {
    out.problem = font_problem(out.bytes->data(), out.bytes->size());
    if (out.problem.empty()) out.problem = "not the font its glyphs were baked from";
  }
  if (!out.problem.empty()) out.bytes.reset();
  return out;
}

bool Font::face_ready() {
  if (face_ || !opening_) return face_ != nullptr;
  Opened opened = opening_->take();
  opening_.reset();
  if (opened.bytes && !open_face(std::move(*opened.bytes))) opened.problem = "not read by the rasteriser";
  if (!face_) log_line("font \"" + name_ + "\": refused (" + opened.problem + "); showing only the glyphs the build baked");
  return face_ != nullptr;
}

void Font::take_bytes_when_ready() {
  if (opening_ && opening_->ready()) face_ready();
}

std::string Font::take_prebaked(Prebaked& prebaked, const std::size_t* font_size) {
  std::string why;
  std::optional<GlyphTable> table = parse_glyph_table(prebaked.table, &why);
  if (!table) return why;
  if (font_size && table->font_size != *font_size) return "baked from another font";
  if (!(table->settings == bake_settings)) return "baked another way";
  if (table->atlas_width != int(atlas_width) || table->atlas_height != int(atlas_height)) return "atlas of another size";
  const std::optional<TextureData>& pixels = prebaked.atlas;
  if (!pixels) return "no atlas";
  if (pixels->format != PixelFormat::a8 || pixels->width != atlas_width || pixels->height != atlas_height ||
      pixels->pixels.size() != std::size_t(atlas_width) * atlas_height)
    return "the atlas is not the table's";
  if (fingerprint_of(pixels->pixels) != table->atlas_fingerprint) return "the atlas's pixels are not the table's";

  font_size_ = table->font_size;
  font_fingerprint_ = table->font_fingerprint;
  set_measures(table->units_per_em, table->line_spacing, table->cap_height);
  atlas_ = atlas_texture(name_, std::move(*prebaked.atlas), std::move(prebaked.file));
  for (const GlyphTable::Glyph& g : table->glyphs) {
    glyphs_.emplace(g.code, glyph_from(g));
    prebaked_codes_.insert(g.code);
  }
  for (const GlyphTable::Kern& k : table->kerning) prebaked_kerning_.emplace(pair_key(k.left, k.right), k.advance);
  baked_ = std::move(table->glyphs);
  shelf_x_ = table->shelf_x;
  shelf_y_ = table->shelf_y;
  shelf_height_ = table->shelf_height;
  return {};
}

void Font::set_measures(int units_per_em, int line_spacing, int cap_height) {
  units_per_em_ = units_per_em;
  line_spacing_units_ = line_spacing;
  cap_height_units_ = cap_height;
  em_scale_ = 1.0f / float(units_per_em);
  line_spacing_ = float(line_spacing) * em_scale_;
  cap_height_ = float(cap_height) * em_scale_;
}

// The glyph of a code point, or 0 (the missing-glyph box) when the character map names a glyph that
// the font does not have.
int Font::glyph_index(char32_t c) const {
  const int index = stbtt_FindGlyphIndex(&face_->info, int(c));
  return index > 0 && index < face_->info.numGlyphs ? index : 0;
}

bool Font::has_glyph(char32_t c) {
  if (prebaked_codes_.count(c)) return true;
  return face_ready() && glyph_index(c) != 0;
}

const Font::Glyph& Font::glyph(char32_t c) {
  auto found = glyphs_.find(c);
  if (found != glyphs_.end()) return found->second;
  static const Glyph not_prebaked;
  if (!face_ready()) return not_prebaked;
  return glyphs_.emplace(c, bake(c)).first->second;
}

bool Font::prebaked_pair(char32_t left, char32_t right) const {
  return prebaked_codes_.count(left) && prebaked_codes_.count(right);
}

int Font::kerning_units(char32_t left, char32_t right) {
  if (prebaked_pair(left, right)) {
    auto found = prebaked_kerning_.find(pair_key(left, right));
    return found == prebaked_kerning_.end() ? 0 : found->second;
  }
  if (!face_ready()) return 0;
  return stbtt_GetGlyphKernAdvance(&face_->info, glyph_index(left), glyph_index(right));
}

float Font::kerning(char32_t left, char32_t right) { return float(kerning_units(left, right)) * em_scale_; }

MaterialPtr Font::make_material(std::string name) const {
  auto m = std::make_shared<Material>();
  m->name = std::move(name);
  m->texture = atlas_;
  m->shader = ShaderKind::distance_field;
  return m;
}

GlyphTable Font::glyph_table() {
  GlyphTable t;
  t.font_size = font_size_;
  t.font_fingerprint = font_fingerprint_;
  t.units_per_em = units_per_em_;
  t.line_spacing = line_spacing_units_;
  t.cap_height = cap_height_units_;
  t.settings = bake_settings;
  atlas_->load_pixels();
  t.atlas_width = int(atlas_->data.width);
  t.atlas_height = int(atlas_->data.height);
  t.atlas_fingerprint = fingerprint_of(atlas_->data.pixels);
  t.shelf_x = shelf_x_;
  t.shelf_y = shelf_y_;
  t.shelf_height = shelf_height_;
  t.glyphs = baked_;
  for (const GlyphTable::Glyph& left : baked_)
    for (const GlyphTable::Glyph& right : baked_)
      if (const int advance = kerning_units(left.code, right.code)) t.kerning.push_back({left.code, right.code, advance});
  return t;
}

// Whether a glyph's distance field would take more than a moment: every pixel of it is measured
// against every vertex of the outline. Also gives the field's size.
bool Font::too_costly_to_bake(int index, int& width, int& height) const {
  const stbtt_fontinfo& info = face_->info;
  const float pixel_scale = em_scale_ * baked_em_pixels;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info, index, pixel_scale, pixel_scale, &x0, &y0, &x1, &y1);
  width = x1 - x0 + 2 * sdf_padding;
  height = y1 - y0 + 2 * sdf_padding;
  if (width > max_baked_side || height > max_baked_side) return true;
  stbtt_vertex* vertices = nullptr;
  const int count = stbtt_GetGlyphShape(&info, index, &vertices);
  stbtt_FreeShape(&info, vertices);
  return std::uint64_t(count) * std::uint64_t(width) * std::uint64_t(height) > max_bake_work;
}

bool Font::writable_atlas() {
  if (atlas_->keep_pixels) return true;
  // The file's pixels, back in memory; from now on they differ from the file and stay.
  if (!atlas_->load_pixels()) return false;
  atlas_->keep_pixels = true;
  atlas_->encoded.reset();
  return true;
}

Font::Glyph Font::bake(char32_t c) {
  const stbtt_fontinfo& info = face_->info;
  const int index = glyph_index(c);  // 0: the font's missing-glyph box
  GlyphTable::Glyph baked{c};
  int bearing = 0;
  stbtt_GetGlyphHMetrics(&info, index, &baked.advance, &bearing);
  int w = 0, h = 0;
  if (too_costly_to_bake(index, w, h)) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
    log_line("font \"" + name_ + "\": the glyph of " + code + " is too large or too detailed to bake; it is not shown");
    baked_.push_back(baked);
    return glyph_from(baked);
  }
  const float pixel_scale = em_scale_ * baked_em_pixels;
  unsigned char* sdf = stbtt_GetGlyphSDF(&info, pixel_scale, index, sdf_padding, sdf_edge, sdf_scale, &w, &h,
                                         &baked.offset_x, &baked.offset_y);
  if (!sdf) {  // a blank such as the space
    baked_.push_back(baked);
    return glyph_from(baked);
  }
  if (writable_atlas() && place(w, h, baked.x, baked.y)) {
    // Bitmap rows run top down; the atlas, like every texture here, bottom up.
    auto& pixels = atlas_->data.pixels;
    for (int row = 0; row < h; ++row)
      std::memcpy(&pixels[std::size_t(baked.y + h - 1 - row) * atlas_width + std::size_t(baked.x)],
                  sdf + std::size_t(row) * std::size_t(w), std::size_t(w));
    ++atlas_->version;
    baked.width = w;
    baked.height = h;
    baked_.push_back(baked);
  } else if (!atlas_->damaged && !full_logged_) {  // a damaged atlas file was logged as such
    full_logged_ = true;
    log_line("font \"" + name_ + "\": glyph atlas is full; further new characters are not shown");
  }
  stbtt_FreeSDF(sdf, nullptr);
  return glyph_from(baked);
}

Font::Glyph Font::glyph_from(const GlyphTable::Glyph& baked) const {
  Glyph g;
  g.advance = float(baked.advance) * em_scale_;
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
