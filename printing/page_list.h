#pragma once
// Which pages to print, as a person writes them: "1,5-7" is pages 1, 5, 6 and 7.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace printing {

// The pages in the order written (a page named twice prints twice), each within first..last; nothing,
// with `error` saying what is wrong, for an empty list, an empty item, a word that is not a number,
// a range that runs backwards or a page outside first..last.
std::optional<std::vector<int>> parse_page_list(std::string_view text, int first, int last, std::string& error);

}  // namespace printing
