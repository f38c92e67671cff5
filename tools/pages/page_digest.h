#pragma once
// The digest a page bundle carries in its "crc" entry and the game compares with the table compiled
// into it: 32 lower-case hex digits of a 128-bit multiply-rotate hash (in the manner of MurmurHash3's
// x64 variant) over every other entry, in name order, each as its name's length (u64 little-endian),
// the name, the content's length (u64) and the content.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pages {

using Entries = std::map<std::string, std::vector<std::uint8_t>>;  // bundle name -> content

constexpr std::size_t digest_length = 32;
constexpr const char* digest_entry = "crc";

// Entries named `digest_entry` are left out.
std::string page_digest(const Entries& entries);

}  // namespace pages
