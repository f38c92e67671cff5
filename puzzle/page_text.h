#pragma once
// The two text files of a page bundle. Line 0 holds the record count n; lines 1 to n hold one
// record each, fields separated by tabs; further fields and lines are ignored. Every line feed and
// every carriage return ends a line (so "\r\n" is two line ends with an empty line between).
// Integers are decimal, coordinates in the invariant notation ("12.5", "-3", "1e2").
//   dot file "line":     dot index (0 for the first dot) \t x \t y
//   region file "model": region number \t mesh name
//
// Page files come from our pipeline but are read as untrusted input: every count and index is
// checked, and a problem is described in words for the log.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace puzzle {

inline constexpr int max_dots = 33;          // the line pictures have 32 stages and the outline
inline constexpr int max_region_number = 255;  // region numbers are stored in one byte

std::vector<std::string_view> split_lines(std::string_view text);
std::vector<std::string_view> split_fields(std::string_view line);
// Whole field as a decimal integer (spaces around it allowed).
bool parse_int(std::string_view field, int& out);
// Whole field as a finite number in the invariant notation (spaces around it allowed).
bool parse_float(std::string_view field, float& out);

struct DotRecord {
  int index = 0;  // 0-based; the dot's number is index + 1
  float x = 0, y = 0;
};

// The dots in file order, or nothing when the file cannot be trusted: the count is not 0..33, a
// record is missing or malformed, or the indices are not each of 0..n-1 exactly once. `problem`
// then says why.
std::optional<std::vector<DotRecord>> parse_dot_file(std::string_view text, std::string& problem);

struct RegionRecord {
  int number = 0;
  std::string mesh;
};

struct RegionFile {
  std::vector<RegionRecord> records;  // in file order, each number once and within 0..255
  std::vector<std::string> problems;  // one line per record skipped (or for an unreadable count)
};

RegionFile parse_region_file(std::string_view text);

}  // namespace puzzle
