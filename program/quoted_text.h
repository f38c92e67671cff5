#pragma once
// Offending text as an error message shows it: in single quotes, cut after a few dozen characters,
// every byte that is not printable ASCII written as \xNN, so a huge or binary argument or script
// line gives one short readable line instead of itself.
#include <cstddef>
#include <string>
#include <string_view>

namespace program {

// Characters of the offending text a message shows before it is cut ("..." marks the cut).
inline constexpr std::size_t quoted_text_limit = 80;

std::string quoted(std::string_view text);

}  // namespace program
