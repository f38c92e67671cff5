#pragma once
// A TrueType font of four glyphs, written in code, small enough to damage one field at a time:
//   glyph 0  the missing-glyph box: one contour of four points on the curve, with a repeated flag
//   glyph 1  'A' and 'C': two contours, the second starting off the curve
//   glyph 2  'B': a composite of glyph 1 moved by words and glyph 0 moved by bytes, at half size
//   glyph 3  ' ': no outline
// The kerning is a kern table (pairs A-B and B-A) or a GPOS pair lookup (A-B by glyph, B-A by
// class), or both. Tests and the font fuzzer's seeds start from it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct TinyFontShape {
  bool kern = true;
  bool gpos = false;
  bool short_glyph_offsets = false;  // loca of 16-bit halves instead of 32-bit offsets
};

inline constexpr int tiny_font_units_per_em = 1000;

std::vector<std::uint8_t> tiny_font(TinyFontShape shape = {});

// Where a table of a font lies (its directory entry's offset and length); offset 0 when absent.
struct FontTable {
  std::size_t entry = 0;  // its record in the table directory
  std::uint32_t offset = 0, length = 0;
};
FontTable font_table(const std::vector<std::uint8_t>& font, const std::string& tag);

// Big-endian reads and writes into a font's bytes.
std::uint16_t font_u16(const std::vector<std::uint8_t>& font, std::size_t at);
void put_font_u16(std::vector<std::uint8_t>& font, std::size_t at, std::uint16_t v);
void put_font_u32(std::vector<std::uint8_t>& font, std::size_t at, std::uint32_t v);

}  // namespace testing_support
