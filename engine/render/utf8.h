#pragma once
// Decoding UTF-8 text into code points. Damaged bytes become U+FFFD one at a time, so a bad string
// still shows everything around the damage.
#include <string>
#include <string_view>

namespace engine {

constexpr char32_t replacement_character = 0xFFFD;

std::u32string decode_utf8(std::string_view text);

}  // namespace engine
