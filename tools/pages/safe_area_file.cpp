/*
 * Converts the safe area between the game's layout, a struct and a commented text file;
 * parse_safe_area reads back what safe_area_text writes, to four decimals.
 */
#include "tools/pages/safe_area_file.h"

#include <cstdio>
#include <sstream>

#include "play_ui/safe_area.h"

namespace pages {

SafeArea layout_safe_area() {
  const play_ui::PageRect r = play_ui::safe_page_area();
  return {r.left, r.bottom, r.right, r.top};
}

std::string safe_area_text(const SafeArea& safe) {
  char numbers[128];
  std::snprintf(numbers, sizeof numbers, "%.4f %.4f %.4f %.4f\n", safe.left, safe.bottom, safe.right, safe.top);
  return "# The part of every page that no pot, corner button or brush at rest covers, on any screen\n"
         "# from 21:9 to 9:21, in page units (y up): left bottom right top.\n"
         "# Written by dots-safe-area from the game's layout; a test keeps this file in step with it.\n" +
         std::string(numbers);
}

std::optional<SafeArea> parse_safe_area(const std::string& text) {
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // The first line that is neither empty nor a comment decides the result; later lines are not
    // read.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    SafeArea s;
    std::string rest;
    // Exactly four numbers are accepted: reading a further word must fail, so "1 2 3 4 5" gives
    // nothing.
    if (!(fields >> s.left >> s.bottom >> s.right >> s.top) || (fields >> rest)) return std::nullopt;
    if (!(s.left < s.right && s.bottom < s.top)) return std::nullopt;
    return s;
  }
  return std::nullopt;
}

}  // namespace pages
