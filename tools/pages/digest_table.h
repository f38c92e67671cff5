#pragma once
// The C++ source of the expected page digests `crc::p` (declared in puzzle/crc.h): one row per
// edition of the family (edition number minus 10), one column per page (page number minus 1). The
// row of the edition being built holds the digests of its bundles; every other entry is "".
#include <map>
#include <string>

namespace pages {

constexpr int first_edition = 10;
constexpr int edition_count = 4;

// `digests` maps page numbers 1..25 to their digests; pages without a bundle stay "".
std::string digest_table_source(int edition, const std::map<int, std::string>& digests);

}  // namespace pages
