#pragma once
// Scanning the number lists of SVG attributes (path data, transforms, viewBox): numbers may run
// together ("1.5.5" is 1.5 and .5, "1-2" is 1 and -2) and are separated by spaces and commas.
#include <optional>
#include <string_view>

namespace pages {

class NumberScanner {
 public:
  explicit NumberScanner(std::string_view text) : text_(text) {}

  bool at_end() const { return pos_ >= text_.size(); }
  char peek() const { return at_end() ? '\0' : text_[pos_]; }
  std::string_view rest() const { return text_.substr(pos_); }
  void skip_spaces();
  void skip_separators();  // spaces and at most one comma
  bool take_char(char c);
  std::string_view take_word();           // letters only
  std::optional<double> take_number();    // finite numbers only
  std::optional<bool> take_flag();        // a single '0' or '1' (arc flags)
  bool next_is_number();                  // after separators, a number starts here

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Parses an attribute that holds exactly one finite number (surrounding spaces allowed).
std::optional<double> parse_number(std::string_view text);

}  // namespace pages
