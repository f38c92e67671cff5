#pragma once
// The picture area every page is drawn in: its SVG viewBox, and where that lies in the page
// coordinates of the dot file (y running up). Shared by the page pipeline and the printed pages.
namespace page_area {

constexpr double width = 45.1644;  // the viewBox "0 0 45.1644 39.8124", y running down
constexpr double height = 39.8124;
constexpr double page_x_of_svg_left = 0.2048;
constexpr double page_y_of_svg_top = 39.9932;

}  // namespace page_area
