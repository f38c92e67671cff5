#pragma once
// The two text files of a page bundle. Line 0 is the record count; each record is one line of
// tab-separated fields; line ends are a single line feed; numbers in the invariant notation.
//   dot file "line":     index (number - 1) \t page x \t page y
//   region file "model": region number \t mesh name
#include <string>

#include "tools/pages/page_source.h"

namespace pages {

std::string dot_file_text(const PageSource& page);
std::string region_file_text(const PageSource& page);

// The bundle name of a region's mesh.
std::string region_mesh_name(int region_number);

// A coordinate as the text files write it: at most five decimals, no trailing zeros, no "-0".
std::string format_coordinate(double v);

}  // namespace pages
