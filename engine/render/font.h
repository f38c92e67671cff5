#pragma once
// A TrueType font and its glyph atlas: one single-channel texture of signed distances, each glyph
// added the first time a text needs it. Distances keep the edges crisp at any size on screen.
// The common glyphs can come baked by the build (a glyph table and its atlas); the others are then
// baked into the same atlas's free space. Every measure here is in ems; text layout scales them.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/background.h"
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
    // The file the atlas was read from, when it can be read again: the atlas's pixels then leave
    // memory once the GPU has them, and come back from the file when a glyph is baked into them.
    std::optional<EncodedPixels> file;
  };

  // A font's bytes as a bundle keeps them: their size is known at once, the bytes themselves are
  // unpacked only when they are needed (nothing when they cannot be had).
  struct Source {
    std::size_t size = 0;
    std::function<std::optional<std::vector<std::uint8_t>>()> unpack;
    static Source of(std::vector<std::uint8_t> ttf);
  };

  // The prebaked glyphs are taken when their table names a font of this size and fits this build's
  // way of baking: they are laid out and drawn at once, while the font's bytes are unpacked beside
  // the frames; those must be exactly the bytes the table was baked from (its fingerprint), which
  // the build checked. Prebaked glyphs that do not fit are refused with a log line, and every
  // glyph is then baked at run time. Other bytes are checked before anything reads them
  // (font_check.h). A font that fails is refused with a log line: the font then draws only its
  // prebaked glyphs, or is null when it has none.
  static std::shared_ptr<Font> from_source(Source source, std::string name, std::optional<Prebaked> prebaked = std::nullopt);
  static std::shared_ptr<Font> load(std::vector<std::uint8_t> ttf, std::string name,
                                    std::optional<Prebaked> prebaked = std::nullopt) {
    return from_source(Source::of(std::move(ttf)), std::move(name), std::move(prebaked));
  }
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }
  // These wait for the font's bytes the first time a character outside the prebaked ones comes.
  bool has_glyph(char32_t c);
  // The glyph of a code point (the font's box for missing characters), baked on first use. A glyph
  // too large or too detailed to bake in a moment is not shown.
  const Glyph& glyph(char32_t c);
  float kerning(char32_t left, char32_t right);
  float line_spacing() const { return line_spacing_; }  // baseline to baseline
  float cap_height() const { return cap_height_; }      // height of the capital letters
  const TexturePtr& atlas() const { return atlas_; }
  // A material that draws this font: its atlas as distances, white, in the default queue.
  MaterialPtr make_material(std::string name) const;
  // The table of every glyph baked so far and how they kern, matching the atlas as it is now.
  GlyphTable glyph_table();
  // Once a frame: takes the font's bytes when they have been unpacked and checked beside the
  // frames (a font refused then is logged then).
  void take_bytes_when_ready();

 private:
  struct Face;
  // The font's bytes as unpacked and checked beside the frames: nothing, and why, when refused.
  struct Opened {
    std::optional<std::vector<std::uint8_t>> bytes;
    std::string problem;
  };
  static Opened open_source(const Source& source, std::size_t size, std::uint64_t fingerprint);
  Font() = default;
  bool open_face(std::vector<std::uint8_t> ttf);
  void measure_face();
  // Whether the font's outlines can be read: waits for the bytes being unpacked, the first time.
  bool face_ready();
  void set_measures(int units_per_em, int line_spacing, int cap_height);  // in font units
  // Why the glyphs do not fit a font of `font_size` bytes, or any font when it is null (empty when
  // they fit); takes them when they fit.
  std::string take_prebaked(Prebaked& prebaked, const std::size_t* font_size);
  bool prebaked_pair(char32_t left, char32_t right) const;
  int kerning_units(char32_t left, char32_t right);
  int glyph_index(char32_t c) const;
  Glyph bake(char32_t c);
  bool too_costly_to_bake(int index, int& width, int& height) const;
  Glyph glyph_from(const GlyphTable::Glyph& baked) const;
  bool place(int width, int height, int& x, int& y);
  // Makes sure the atlas's pixels are in memory to bake a glyph into (false when its file, read
  // again, was found damaged: the glyph is then not shown).
  bool writable_atlas();

  std::string name_;
  std::unique_ptr<Face> face_;  // null until the bytes are taken, and when they were refused
  std::optional<Background<Opened>> opening_;  // while the bytes are being unpacked
  std::uint64_t font_size_ = 0, font_fingerprint_ = 0;
  int units_per_em_ = 0, line_spacing_units_ = 0, cap_height_units_ = 0;
  float em_scale_ = 0;  // font units to ems
  float line_spacing_ = 0, cap_height_ = 0;
  TexturePtr atlas_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  std::vector<GlyphTable::Glyph> baked_;  // in the order they were baked
  std::unordered_set<char32_t> prebaked_codes_;
  std::unordered_map<std::uint64_t, int> prebaked_kerning_;  // by pair_key(), in font units
  int shelf_x_ = 0, shelf_y_ = 0, shelf_height_ = 0;
  bool full_logged_ = false;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
