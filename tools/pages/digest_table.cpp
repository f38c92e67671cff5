#include "tools/pages/digest_table.h"

namespace pages {

constexpr int page_count = 25;

std::string digest_table_source(int edition, const std::map<int, std::string>& digests) {
  std::string out =
      "// Made by dots-page-digests from the page bundles of this build; do not edit.\n"
      "#include \"puzzle/crc.h\"\n\n"
      "const char* const crc::p[crc::editions][crc::pages] = {\n";
  for (int row = 0; row < edition_count; ++row) {
    out += "    // edition " + std::to_string(first_edition + row) + "\n    {";
    for (int page = 1; page <= page_count; ++page) {
      const auto it = digests.find(page);
      const bool ours = first_edition + row == edition && it != digests.end();
      if (page > 1) out += page % 5 == 1 ? ",\n     " : ", ";
      out += "\"" + (ours ? it->second : std::string()) + "\"";
    }
    out += "},\n";
  }
  return out + "};\n";
}

}  // namespace pages
