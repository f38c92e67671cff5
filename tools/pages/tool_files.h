#pragma once
// File helpers shared by the page tools.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pages {

std::optional<std::string> read_text_file(const std::string& path);
// Writes through a temporary file and a rename, so an interrupted build leaves no half file.
bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes);
bool write_file(const std::string& path, const std::string& text);

// 1..25 from a name such as ".../page07.svg"; nothing for any other name.
std::optional<int> page_number_of(const std::string& path);

}  // namespace pages
