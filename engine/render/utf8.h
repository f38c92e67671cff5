#pragma once
// Decoding UTF-8 text into code points. Damaged bytes become U+FFFD one at a time, so a bad string
// still shows everything around the damage.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr char32_t replacement_character = 0xFFFD;

std::u32string decode_utf8(std::string_view text);

// The bytes of the well-formed UTF-8 sequence that starts at `at` (1..4), or 0 when the byte there
// starts none: a stray continuation, a cut or overlong sequence, a surrogate, or beyond U+10FFFF.
// `code_point` gets the character when there is one.
std::size_t utf8_sequence_length(std::string_view text, std::size_t at, char32_t& code_point);

}  // namespace engine
