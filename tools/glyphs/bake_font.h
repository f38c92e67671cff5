#pragma once
// Baking a font's glyphs ahead of time: the atlas and the table the game starts with.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glyphs {

struct BakedFont {
  std::vector<std::uint8_t> atlas;  // a texture file (engine/assets/texture_file.h), A8
  std::string table;                // a glyph table (engine/render/glyph_table.h)
  int used_rows = 0;                // atlas rows the glyphs take
};

// Bakes `chars` in their order with the game's own font code. Nothing (and `error` says why) when
// the bytes are not a font, it lacks one of the characters, or too little room would be left in
// the atlas for the glyphs met at run time.
std::optional<BakedFont> bake_font(std::vector<std::uint8_t> ttf, const std::u32string& chars, std::string* error = nullptr);

}  // namespace glyphs
