#pragma once
// Whether the bytes of a TrueType font are safe to give to the rasteriser (stb_truetype), which
// follows every offset and count in a font as written. A font comes from a bundle, and a bundle may
// be damaged or made by anyone: so every table that the font code reaches (the table directory,
// cmap, head, hhea, hmtx, maxp, loca, glyf, kern and GPOS) is checked once, when the font is
// loaded, against the reads that the rasteriser makes of it, and so is every glyph's outline.
// Limits keep a glyph's outline and its composites small enough to bake in a moment.
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// The most vertices the rasteriser may build for one glyph, composites included.
inline constexpr std::uint32_t max_font_glyph_vertices = 4096;

// Empty when the font is safe to use; else what is wrong with it, for a log line.
std::string font_problem(const std::uint8_t* data, std::size_t size);

}  // namespace engine
