#pragma once
// Where a font's baked glyphs lie in its atlas, as a small text file: the build bakes the common
// glyphs once and the game starts with them instead of baking them again.
//
//   glyphs 3
//   font <ttf size> <ttf fingerprint, hex>            the font the glyphs were baked from
//   metrics <units per em> <line spacing> <cap height>     the font's measures, in font units
//   bake <em pixels> <padding> <edge value> <gap>     how they were baked
//   atlas <width> <height> <pixel fingerprint, hex>   the atlas they were baked into
//   shelf <x> <y> <height>                            where the atlas's packer stopped
//   glyph <code point, hex> <x> <y> <width> <height> <offset x> <offset y> <advance>    one line per glyph
//   kern <left code point, hex> <right code point, hex> <advance>    one line per pair of them that kerns
//
// A glyph's rectangle is in atlas pixels from the bottom left; its offset goes from the pen point on
// the baseline to the bitmap's top left corner, y down (as the TrueType rasteriser gives it). A blank
// (the space) has no rectangle: width and height 0. Advances are in font units; a pair of the glyphs
// not listed does not kern. With the measures, the table lays out and draws its glyphs without the
// font: the font is read only for a character outside the table, or when the font itself is damaged.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct GlyphTable {
  struct Glyph {
    char32_t code = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int offset_x = 0, offset_y = 0;
    int advance = 0;
    bool blank() const { return width == 0 || height == 0; }
  };
  struct Kern {
    char32_t left = 0, right = 0;
    int advance = 0;  // added to the left glyph's advance when the right one follows it
    bool operator==(const Kern&) const = default;
  };
  struct Settings {
    int em_pixels = 0, padding = 0, edge = 0, gap = 0;
    bool operator==(const Settings&) const = default;
  };

  std::uint64_t font_size = 0, font_fingerprint = 0;
  int units_per_em = 0, line_spacing = 0, cap_height = 0;
  Settings settings;
  int atlas_width = 0, atlas_height = 0;
  std::uint64_t atlas_fingerprint = 0;
  int shelf_x = 0, shelf_y = 0, shelf_height = 0;
  std::vector<Glyph> glyphs;
  std::vector<Kern> kerning;  // pairs of the glyphs above
};

std::string write_glyph_table(const GlyphTable& table);
// Nothing when the text is not a whole, consistent table (every rectangle inside the atlas and
// below the packer's position, no code point twice, every kerning pair of two of its glyphs and
// listed once); then `error` says why.
std::optional<GlyphTable> parse_glyph_table(std::string_view text, std::string* error = nullptr);

// A quick 64-bit digest of some bytes, to tell whether a table belongs to a font and an atlas.
std::uint64_t fingerprint(const std::uint8_t* data, std::size_t size);

}  // namespace engine
