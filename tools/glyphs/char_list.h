#pragma once
// The list of characters whose glyphs the build bakes: a text file, one group a line, `#` starting a
// comment. Every character of a line counts except spaces and tabs; a word "U+XXXX" stands for that
// one code point (for the space and other characters that cannot be seen).
#include <optional>
#include <string>
#include <string_view>

namespace glyphs {

// The characters in the order first listed, each once; nothing (and `error` says why) when a line
// holds damaged UTF-8 or a code point beyond Unicode.
std::optional<std::u32string> parse_char_list(std::string_view text, std::string* error = nullptr);

}  // namespace glyphs
