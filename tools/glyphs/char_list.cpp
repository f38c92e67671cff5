/*
 * Reads a text line by line and word by word into a list of distinct code points. A word made of
 * U+ and hex digits gives one code point; any other word gives each of its characters, even if it
 * begins with U+.
 */
#include "tools/glyphs/char_list.h"

#include <charconv>

#include "engine/render/utf8.h"

namespace glyphs {
namespace {

constexpr char32_t last_code_point = 0x10FFFF;
constexpr std::string_view code_point_prefix = "U+";

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

std::optional<std::u32string> parse_char_list(std::string_view text, std::string* error) {
  std::u32string out;
  auto add = [&out](char32_t c) {
    // A linear search, which keeps the order of first appearance without a second container.
    if (out.find(c) == std::u32string::npos) out.push_back(c);
  };
  int line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its newline; then all the remaining text is consumed, which ends the
    // loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Cuts at the first # even inside a word, so the character # itself can only be listed as
    // U+0023.
    line = line.substr(0, line.find('#'));

    while (!line.empty()) {
      if (is_blank(line.front())) {
        line.remove_prefix(1);
        continue;
      }
      std::size_t word_end = 0;
      while (word_end < line.size() && !is_blank(line[word_end])) ++word_end;
      const std::string_view word = line.substr(0, word_end);
      line.remove_prefix(word_end);

      if (word.size() > code_point_prefix.size() && word.substr(0, code_point_prefix.size()) == code_point_prefix) {
        std::uint32_t code = 0;
        const char* first = word.data() + code_point_prefix.size();
        auto r = std::from_chars(first, word.data() + word.size(), code, 16);
        // The digits must reach the end of the word: U+00e9 is one code point, but U+12xy falls
        // through and is listed as six separate characters. So does a number too large for 32
        // bits.
        if (r.ec == std::errc() && r.ptr == word.data() + word.size()) {
          if (code > last_code_point) {
            if (error) *error = "line " + std::to_string(line_number) + ": " + std::string(word) + " is beyond Unicode";
            return std::nullopt;
          }
          add(char32_t(code));
          continue;
        }
      }
      for (char32_t c : engine::decode_utf8(word)) {
        // The decoder's mark for bad bytes. A replacement character typed literally is refused
        // too, but its U+ form is accepted above.
        if (c == engine::replacement_character) {
          if (error) *error = "line " + std::to_string(line_number) + ": damaged UTF-8";
          return std::nullopt;
        }
        add(c);
      }
    }
  }
  return out;
}

}  // namespace glyphs
