#pragma once
// The regions of a page bundle that can be built: the region file's records whose meshes exist,
// decode, have triangles and stay within their vertices. Each record skipped is reported in words.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/bundle.h"

namespace puzzle {

struct CheckedRegion {
  int number = 0;
  std::string mesh_name;
};

struct CheckedRegions {
  std::vector<CheckedRegion> regions;  // in file order
  std::vector<std::string> problems;
};

CheckedRegions checked_regions(const engine::Bundle& bundle);

// The unpacked bytes of a bundle entry (their text()), when it is there, holds text and unpacks.
std::optional<engine::EntryBytes> text_entry(const engine::Bundle::Entry* entry);

}  // namespace puzzle
