#pragma once
// The game's typeface, read straight from the Debian font package.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/font.h"

namespace render_test {

inline const char* andika_path = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

inline std::vector<std::uint8_t> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Null when the font package is missing.
inline engine::FontPtr andika() { return engine::Font::load(read_file(andika_path), "andika"); }

}  // namespace render_test
