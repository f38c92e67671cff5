/*
 * Decodes UTF-8 strictly: utf8_sequence_length() checks one sequence, and decode_utf8() steps
 * through the text by the length it returns.
 */
#include "engine/render/utf8.h"

namespace engine {
namespace {

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::size_t utf8_sequence_length(std::string_view text, std::size_t at, char32_t& code_point) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t extra = 0;
  char32_t cp = 0, min = 0;
  if (lead < 0x80) { cp = lead; }
  else if ((lead & 0xE0) == 0xC0) { extra = 1; cp = lead & 0x1F; min = 0x80; }
  else if ((lead & 0xF0) == 0xE0) { extra = 2; cp = lead & 0x0F; min = 0x800; }
  else if ((lead & 0xF8) == 0xF0) { extra = 3; cp = lead & 0x07; min = 0x10000; }
  else { return 0; }

  for (std::size_t k = 1; k <= extra; ++k) {
    if (at + k >= text.size() || !continuation(static_cast<unsigned char>(text[at + k]))) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  }
  // `min` is the smallest value that needs this length, so C0 80, which gives 0, is refused as
  // overlong.
  const bool overlong_or_invalid = cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
  if (overlong_or_invalid) return 0;
  code_point = cp;
  return extra + 1;
}

std::u32string decode_utf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const std::size_t n = utf8_sequence_length(text, i, cp);
    if (n == 0) {
      out.push_back(replacement_character);
      // Moving one byte keeps a valid character that follows a cut sequence.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += n;
  }
  return out;
}

}  // namespace engine
