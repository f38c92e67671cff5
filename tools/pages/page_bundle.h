#pragma once
// Everything one page bundle holds, made from the page's source: the dot file "line", the region
// file "model", one mesh per region, the line pictures "s1p2k", "s2p2k", "s3p1k" and the digest "crc".
#include <optional>
#include <string>

#include "tools/pages/page_digest.h"
#include "tools/pages/page_source.h"

namespace pages {

struct PageFile {
  std::string entry;      // the name the game looks up ("line", "region3", "s1p2k")
  std::string extension;  // what the bundle packer reads it as (".txt", ".mesh", ".tex")
  std::vector<std::uint8_t> content;
};

// In entry-name order. Nothing when a region cannot be triangulated or the outline not drawn.
std::optional<std::vector<PageFile>> build_page_files(const PageSource& page, PageReport& report);

}  // namespace pages
