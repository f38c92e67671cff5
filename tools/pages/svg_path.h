#pragma once
// SVG shapes turned into polygons: path data (M L H V C S Q T A Z, absolute and relative), circles
// and ellipses. Curves are cut into straight pieces that stay within `tolerance` of the true curve.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pages/picture_area.h"

namespace pages {

// Every subpath becomes one contour (filling closes it). Nothing on a syntax error, with `error`
// saying where. Subpaths of fewer than three distinct points are dropped.
std::optional<std::vector<Contour>> flatten_path(std::string_view data, double tolerance, std::string* error);

Contour flatten_ellipse(Point centre, double rx, double ry, double tolerance);

}  // namespace pages
