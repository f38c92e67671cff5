/*
 * Splits the text at commas and appends the pages of each item, a number or a range, to one list.
 * The first bad item ends the parse and drops the pages gathered so far.
 */
#include "printing/page_list.h"

#include <charconv>

namespace printing {
namespace {

// from_chars stops at the first character it cannot use, so the end check is what refuses "5x".
bool whole_number(std::string_view s, int& out) {
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

std::optional<std::vector<int>> parse_page_list(std::string_view text, int first, int last, std::string& error) {
  const std::string bounds = " (pages are " + std::to_string(first) + " to " + std::to_string(last) + ")";
  std::vector<int> pages;
  if (text.empty()) {
    error = "no pages named";
    return std::nullopt;
  }
  // With <=, a trailing comma still yields an item: in "1," start reaches 2, the text's size, and
  // the empty item is refused.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view item = text.substr(start, comma - start);
    const std::size_t dash = item.find('-');
    int from = 0, to = 0;
    const bool read = dash == std::string_view::npos
                          ? whole_number(item, from) && whole_number(item, to)
                          : whole_number(item.substr(0, dash), from) && whole_number(item.substr(dash + 1), to);
    if (!read) {
      error = "'" + std::string(item) + "' is not a page or a range of pages like 5-7";
      return std::nullopt;
    }
    if (from > to) {
      error = "the range " + std::string(item) + " runs backwards";
      return std::nullopt;
    }
    if (from < first || to > last) {
      // With pages 1 to 20, "18-25" reports 25 and "30-40" reports 30.
      const int outside = from < first || from > last ? from : to;
      error = "there is no page " + std::to_string(outside) + bounds;
      return std::nullopt;
    }
    for (int p = from; p <= to; ++p) pages.push_back(p);
    start = comma + 1;
  }
  return pages;
}

}  // namespace printing
