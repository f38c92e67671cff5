#pragma once
// A TrueType font and its glyph atlas: one single-channel texture of signed distances, each glyph
// added the first time a text needs it. Distances keep the edges crisp at any size on screen.
// The common glyphs can come baked by the build (a glyph table and its atlas); the others are then
// baked into the same atlas's free space. Every measure here is in ems; text layout scales them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/glyph_table.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

class Font {
 public:
  struct Glyph {
    float advance = 0;                                  // pen step to the next glyph
    float left = 0, bottom = 0, right = 0, top = 0;     // quad around the pen point on the baseline
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;               // its atlas rectangle
    bool visible = false;                               // false for blanks (space) and when the atlas is full
  };

  // Glyphs baked ahead of time: their table (glyph_table.h) and the atlas it describes.
  struct Prebaked {
    std::string_view table;
    std::optional<TextureData> atlas;  // empty when it could not be read
  };

  // The bytes are checked before anything reads them (font_check.h). A font that fails is refused with
  // a log line: the font then draws only its prebaked glyphs, without kerning, or is null when it has
  // none. Prebaked glyphs that do not belong to this font or to this build's way of baking are
  // refused with a log line: every glyph is then baked at run time.
  static std::shared_ptr<Font> load(std::vector<std::uint8_t> ttf, std::string name,
                                    std::optional<Prebaked> prebaked = std::nullopt);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }
  bool has_glyph(char32_t c) const;
  // The glyph of a code point (the font's box for missing characters), baked on first use. A glyph
  // too large or too detailed to bake in a moment is not shown.
  const Glyph& glyph(char32_t c);
  float kerning(char32_t left, char32_t right) const;
  float line_spacing() const { return line_spacing_; }  // baseline to baseline
  float cap_height() const { return cap_height_; }      // height of the capital letters
  const TexturePtr& atlas() const { return atlas_; }
  // A material that draws this font: its atlas as distances, white, in the default queue.
  MaterialPtr make_material(std::string name) const;
  // The table of every glyph baked so far, matching the atlas as it is now.
  GlyphTable glyph_table() const;

 private:
  struct Face;
  Font() = default;
  bool open_face(std::vector<std::uint8_t> ttf);
  void set_measures(int units_per_em, int line_spacing, int cap_height);  // in font units
  // Why the glyphs do not fit this font (empty when they do); takes them when they fit. Without a
  // face, the glyphs are taken whatever font they came from, with their measures.
  std::string take_prebaked(Prebaked prebaked);
  int glyph_index(char32_t c) const;
  Glyph bake(char32_t c);
  bool too_costly_to_bake(int index, int& width, int& height) const;
  Glyph glyph_from(const GlyphTable::Glyph& baked) const;
  bool place(int width, int height, int& x, int& y);

  std::string name_;
  std::unique_ptr<Face> face_;  // null when the font's bytes were refused
  std::uint64_t font_size_ = 0, font_fingerprint_ = 0;
  int units_per_em_ = 0, line_spacing_units_ = 0, cap_height_units_ = 0;
  float em_scale_ = 0;  // font units to ems
  float line_spacing_ = 0, cap_height_ = 0;
  TexturePtr atlas_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<GlyphTable::Glyph> baked_;  // in the order they were baked
  int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
  bool full_logged_ = false;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
