#pragma once
// The picture area every page is drawn in, and the mapping from its SVG source to the game's page
// coordinates. The plane behind the dots and each line-picture cell cover exactly this area.
#include <vector>

#include "toolkit/atlas/page_area.h"

namespace pages {

struct Point {
  double x = 0, y = 0;
};
using Contour = std::vector<Point>;  // a closed outline; the last point joins the first

// The SVG viewBox of a page: "0 0 45.1644 39.8124", y running down.
constexpr double picture_width = page_area::width;
constexpr double picture_height = page_area::height;

// Page coordinates run up, with the picture centre at (22.787, 20.087).
constexpr double page_x_of_svg_left = page_area::page_x_of_svg_left;
constexpr double page_y_of_svg_top = page_area::page_y_of_svg_top;

inline Point page_point(Point svg) { return {page_x_of_svg_left + svg.x, page_y_of_svg_top - svg.y}; }

// Texture coordinates of a point of the picture: (0, 0) bottom left, (1, 1) top right.
inline Point picture_uv(Point svg) { return {svg.x / picture_width, 1.0 - svg.y / picture_height}; }

}  // namespace pages
