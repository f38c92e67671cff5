/*
 * Reads and writes whole files for the page tools and recognises page numbers in file names. Both
 * write_file overloads end in the same write and rename.
 */
#include "tools/pages/tool_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pages {

constexpr int page_count = 25;

std::optional<std::string> read_text_file(const std::string& path) {
  // Binary mode keeps line endings as they are on every platform.
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool write_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const std::string temporary = path + ".part";
  {
    // The inner scope closes the file before it is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.good()) return false;
  }
  std::error_code e;
  std::filesystem::rename(temporary, path, e);
  return !e;
}

bool write_file(const std::string& path, const std::string& text) {
  return write_file(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::optional<int> page_number_of(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  // Four letters, two digits and ".svg" make 10 characters; checking the length first keeps the
  // indexing below in range.
  if (name.size() != 10 || name.compare(0, 4, "page") != 0 || name.compare(6, 4, ".svg") != 0) return std::nullopt;
  if (name[4] < '0' || name[4] > '9' || name[5] < '0' || name[5] > '9') return std::nullopt;
  // "page07.svg" gives 7, while 00 and 26 fail the range test.
  const int n = (name[4] - '0') * 10 + (name[5] - '0');
  if (n < 1 || n > page_count) return std::nullopt;
  return n;
}

}  // namespace pages
