#pragma once
// Whether a page bundle is the one this edition shipped: the first 32 characters of its "crc"
// text must equal the expected digest compiled into the game (crc::p).
#include <optional>
#include <string>
#include <string_view>

namespace puzzle {

inline constexpr std::size_t digest_chars = 32;

// "" when they agree; otherwise why not, in words for the log. `edition` is the edition number
// (10 to 13), `page` the page number (1 to 25), `digest` the bundle's "crc" text, if it has one.
std::string digest_problem(int edition, int page, std::optional<std::string_view> digest);

}  // namespace puzzle
