/*
 * Writes the dots, converted to page coordinates, and the regions, named by their meshes, as the
 * text of a bundle's two files.
 */
#include "tools/pages/page_text_files.h"

#include <cmath>
#include <cstdio>

namespace pages {

std::string format_coordinate(double v) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.5f", v);  // the tools never change the C locale
  std::string s = buffer;
  while (s.back() == '0') s.pop_back();
  // The point stops the stripping of zeros, so "10.00000" becomes "10." and then "10", never "1".
  if (s.back() == '.') s.pop_back();
  // A tiny negative value such as -0.000001 prints as "-0.00000" and arrives here as "-0".
  return s == "-0" ? "0" : s;
}

std::string dot_file_text(const PageSource& page) {
  std::string out = std::to_string(page.dots.size()) + "\n";
  for (const auto& dot : page.dots) {
    const Point p = page_point(dot.at);
    out += std::to_string(dot.number - 1) + "\t" + format_coordinate(p.x) + "\t" + format_coordinate(p.y) + "\n";
  }
  return out;
}

std::string region_mesh_name(int region_number) { return "region" + std::to_string(region_number); }

std::string region_file_text(const PageSource& page) {
  std::string out = std::to_string(page.regions.size()) + "\n";
  for (const auto& region : page.regions)
    out += std::to_string(region.number) + "\t" + region_mesh_name(region.number) + "\n";
  return out;
}

}  // namespace pages
