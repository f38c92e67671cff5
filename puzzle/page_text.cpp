/*
 * Parses the two text files of a page. Text is cut into lines, lines into tab-separated fields,
 * and fields into numbers that must be valid to their last character. In both files the first line
 * is the record count and the records follow. The dot file is accepted whole or refused with one
 * problem, whereas the region file loses just its bad records. The pieces cut on the way are views
 * into the caller's text, which must outlive them; the returned records own their data.
 */
#include "puzzle/page_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

namespace puzzle {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Plain comparison, so neither the locale nor a negative char matters.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Optional sign, digits with at most one point (at least one digit), optional exponent.
bool invariant_number(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false, point = false;
  for (; i < s.size() && (is_digit(s[i]) || s[i] == '.'); ++i) {
    if (s[i] == '.') {
      if (point) return false;
      point = true;
    } else {
      digits = true;
    }
  }
  // Refuses "", "+" and "." but lets "5." and ".5" through.
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t exponent_start = i;
    while (i < s.size() && is_digit(s[i])) ++i;
    // An exponent mark needs digits after it: "1e" and "1e-" fail.
    if (i == exponent_start) return false;
  }
  // Anything left over, as in "1.5x", makes the whole field invalid.
  return i == s.size();
}

std::string quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

// A terminator at the very end adds no empty line: "a\nb" and "a\nb\n" both give two lines. Empty
// text gives none, so callers check before taking the first line.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      lines.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// Gives at least one field, even for an empty line, which is why fields[0] can be read unchecked.
// Neighbouring tabs give an empty field between them.
std::vector<std::string_view> split_fields(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// `out` is written only on success.
bool parse_int(std::string_view field, int& out) {
  const std::string_view s = trim(field);
  const char* first = s.data();
  // std::from_chars does not accept a leading plus, so it is stepped over.
  if (!s.empty() && s.front() == '+') ++first;
  const char* last = s.data() + s.size();
  if (first == last) return false;
  int v = 0;
  const auto [end, ec] = std::from_chars(first, last, v);
  // Catches overflow through `ec` and trailing characters through `end`: "12a" stops at the "a"
  // and is refused.
  if (ec != std::errc() || end != last) return false;
  out = v;
  return true;
}

bool parse_float(std::string_view field, float& out) {
  const std::string_view s = trim(field);
  // Checked beforehand because the stream would read "1.5x" as 1.5 and leave the rest.
  if (!invariant_number(s)) return false;
  // The classic locale reads a point as the decimal separator whatever the host's locale says.
  std::istringstream in{std::string(s)};
  in.imbue(std::locale::classic());
  double v = 0;
  in >> v;
  // The range is tested as a double, before narrowing: 1e39 is a valid double but too large for a
  // float.
  if (in.fail() || !std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max())) return false;
  out = float(v);
  return true;
}

// On failure `problem` names the first fault and no dots are returned. A count of 0 is valid and
// gives an empty list.
std::optional<std::vector<DotRecord>> parse_dot_file(std::string_view text, std::string& problem) {
  const auto lines = split_lines(text);
  int n = 0;
  if (lines.empty() || !parse_int(lines[0], n)) {
    problem = "the dot count " + quoted(lines.empty() ? "" : lines[0]) + " is not a number";
    return std::nullopt;
  }
  // Must come before `seen` is sized: a negative count would turn into a huge size.
  if (n < 0 || n > max_dots) {
    problem = "the dot count " + std::to_string(n) + " is outside 0.." + std::to_string(max_dots);
    return std::nullopt;
  }
  // The count line is not a record, so 3 dots need at least 4 lines; lines beyond those are
  // ignored.
  if (int(lines.size()) - 1 < n) {
    problem = "the count says " + std::to_string(n) + " dots but " + std::to_string(lines.size() - 1) +
              " records follow";
    return std::nullopt;
  }
  std::vector<DotRecord> dots;
  std::vector<bool> seen(std::size_t(n), false);
  for (int i = 1; i <= n; ++i) {
    const auto fields = split_fields(lines[std::size_t(i)]);
    const std::string where = "dot record " + std::to_string(i);
    DotRecord d;
    if (fields.size() < 3) {
      problem = where + " has " + std::to_string(fields.size()) + " fields, not 3";
      return std::nullopt;
    }
    // Indices start at 0: with n = 3 the valid ones are 0, 1 and 2. The range check also protects
    // the access to `seen` below.
    if (!parse_int(fields[0], d.index) || d.index < 0 || d.index >= n) {
      problem = where + ": index " + quoted(fields[0]) + " is not one of 0.." + std::to_string(n - 1);
      return std::nullopt;
    }
    if (seen[std::size_t(d.index)]) {
      problem = where + ": index " + std::to_string(d.index) + " comes twice";
      return std::nullopt;
    }
    seen[std::size_t(d.index)] = true;
    if (!parse_float(fields[1], d.x) || !parse_float(fields[2], d.y)) {
      problem = where + ": position " + quoted(fields[1]) + ", " + quoted(fields[2]) + " is not a pair of numbers";
      return std::nullopt;
    }
    dots.push_back(d);
  }
  // n records with distinct indices in 0..n-1: each index once.
  return dots;
}

RegionFile parse_region_file(std::string_view text) {
  RegionFile file;
  const auto lines = split_lines(text);
  int n = 0;
  if (lines.empty() || !parse_int(lines[0], n) || n < 0) {
    file.problems.push_back("the region count " + quoted(lines.empty() ? "" : lines[0]) + " is not a count");
    return file;
  }
  const int available = int(lines.size()) - 1;
  if (available < n)
    file.problems.push_back("the count says " + std::to_string(n) + " regions but " + std::to_string(available) +
                            " records follow");
  // One more than the highest number, since that number is itself allowed.
  std::vector<bool> seen(max_region_number + 1, false);
  // Stops at the smaller of the two: a count of 5 with 3 records reads 3.
  for (int i = 1; i <= n && i <= available; ++i) {
    const auto fields = split_fields(lines[std::size_t(i)]);
    const std::string where = "region record " + std::to_string(i) + " skipped: ";
    RegionRecord r;
    if (!parse_int(fields[0], r.number) || r.number < 0 || r.number > max_region_number) {
      file.problems.push_back(where + "region number " + quoted(fields[0]) + " is not one of 0.." +
                              std::to_string(max_region_number));
      continue;
    }
    if (seen[std::size_t(r.number)]) {
      file.problems.push_back(where + "region " + std::to_string(r.number) + " comes twice");
      continue;
    }
    if (fields.size() < 2 || trim(fields[1]).empty()) {
      file.problems.push_back(where + "region " + std::to_string(r.number) + " names no mesh");
      continue;
    }
    // Marked once the record has passed every check, so one without a mesh name does not block a
    // later record with the same number.
    seen[std::size_t(r.number)] = true;
    r.mesh = std::string(trim(fields[1]));
    file.records.push_back(std::move(r));
  }
  return file;
}

}  // namespace puzzle
