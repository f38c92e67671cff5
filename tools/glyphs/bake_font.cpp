/*
 * Has the engine's font object produce each wanted glyph in turn, then exports the atlas and glyph
 * table that this leaves behind. The table must be read after the last glyph, because the row
 * count is worked out from it.
 */
#include "tools/glyphs/bake_font.h"

#include <cstdio>

#include "engine/assets/texture_file.h"
#include "engine/render/font.h"

namespace glyphs {
namespace {

// The run-time glyphs need room too: the baked ones may fill at most this share of the atlas's rows.
constexpr double max_baked_share = 0.75;

// Pads to four hex digits: 'A' gives U+0041, while longer values keep all their digits.
std::string code_point_name(char32_t c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", unsigned(c));
  return buf;
}

}  // namespace

std::optional<BakedFont> bake_font(std::vector<std::uint8_t> ttf, const std::u32string& chars, std::string* error) {
  auto fail = [error](std::string why) -> std::optional<BakedFont> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  engine::FontPtr font = engine::Font::load(std::move(ttf), "baked");
  if (!font) return fail("not a TrueType font");
  for (char32_t c : chars) {
    if (!font->has_glyph(c)) return fail("the font has no glyph for " + code_point_name(c));
    // Called for its effect on the font's atlas and table; the returned glyph is not needed.
    font->glyph(c);
  }
  const engine::GlyphTable table = font->glyph_table();
  BakedFont out;
  // The lower edge of the current shelf: one at row 700 that is 40 high makes 740 used rows, which
  // passes in an atlas of 1024 rows (limit 768).
  out.used_rows = table.shelf_y + table.shelf_height;
  if (out.used_rows > int(max_baked_share * table.atlas_height))
    return fail("the glyphs fill " + std::to_string(out.used_rows) + " of the atlas's " + std::to_string(table.atlas_height) +
                " rows: too few are left for the others");
  out.atlas = engine::encode_texture(font->atlas()->data);
  out.table = engine::write_glyph_table(table);
  return out;
}

}  // namespace glyphs
