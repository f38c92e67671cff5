/*
 * Scans SVG number lists from left to right without needing separators, as path data may run its
 * numbers together. Each successful take moves the position past what it read, while a failed one
 * leaves it in place, so the caller can try something else there.
 */
#include "tools/pages/svg_numbers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace pages {

namespace {
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

void NumberScanner::skip_spaces() {
  while (!at_end() && is_space(text_[pos_])) ++pos_;
}

void NumberScanner::skip_separators() {
  skip_spaces();
  if (take_char(',')) skip_spaces();
}

bool NumberScanner::take_char(char c) {
  if (peek() != c) return false;
  ++pos_;
  return true;
}

std::string_view NumberScanner::take_word() {
  const auto start = pos_;
  while (!at_end() && std::isalpha(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  return text_.substr(start, pos_ - start);
}

// Skips separators even when the answer is false, and judges by one character: a lone "-" passes
// here but fails in take_number.
bool NumberScanner::next_is_number() {
  skip_separators();
  const char c = peek();
  return is_digit(c) || c == '-' || c == '+' || c == '.';
}

std::optional<double> NumberScanner::take_number() {
  // The SVG number grammar, scanned by hand so that "1.5.5" stops after "1.5".
  std::size_t p = pos_;
  if (p < text_.size() && (text_[p] == '+' || text_[p] == '-')) ++p;
  std::size_t digits = 0;
  while (p < text_.size() && is_digit(text_[p])) ++p, ++digits;
  if (p < text_.size() && text_[p] == '.') {
    ++p;
    while (p < text_.size() && is_digit(text_[p])) ++p, ++digits;
  }
  if (digits == 0) return std::nullopt;
  if (p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
    std::size_t q = p + 1;
    if (q < text_.size() && (text_[q] == '+' || text_[q] == '-')) ++q;
    // The exponent is taken only if a digit follows; in "2em" the number is 2 and "em" stays
    // unread.
    if (q < text_.size() && is_digit(text_[q])) {
      while (q < text_.size() && is_digit(text_[q])) ++q;
      p = q;
    }
  }
  const std::string token(text_.substr(pos_, p - pos_));
  const double value = std::strtod(token.c_str(), nullptr);
  // A number too large for a double, such as "1e999", becomes infinite and is refused.
  if (!std::isfinite(value)) return std::nullopt;
  pos_ = p;
  return value;
}

// Takes a single character, so flags written together as "01" read as two.
std::optional<bool> NumberScanner::take_flag() {
  const char c = peek();
  if (c != '0' && c != '1') return std::nullopt;
  ++pos_;
  return c == '1';
}

// The whole text must be one number, with spaces allowed around it.
std::optional<double> parse_number(std::string_view text) {
  NumberScanner s(text);
  s.skip_spaces();
  const auto v = s.take_number();
  s.skip_spaces();
  if (!v || !s.at_end()) return std::nullopt;
  return v;
}

}  // namespace pages
