#pragma once
// The part of the page that nothing of the play screen ever covers: no pot (its target at its
// largest, hovered and bouncing), no corner button, no brush at rest, on any screen from 21:9 to
// 9:21 (the strips' sideways shift on wide screens and the rows of upright screens included). The
// pictures, their dots and the dots' labels stay inside it. The page checks take it from here.
#include <vector>

namespace play_ui {

// A rectangle in page units (the dot file's coordinates: y up; the picture area is
// page_area::width x page_area::height from (page_x_of_svg_left, page_y_of_svg_top - height)).
struct PageRect {
  double left = 0, bottom = 0, right = 0, top = 0;
  bool overlaps(const PageRect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// The screen shapes the safe area holds for, widest first.
inline constexpr double widest_aspect = 21.0 / 9.0, narrowest_aspect = 9.0 / 21.0;

// What covers the page on a screen of this aspect (width / height): each pot's, button's and
// resting brush's outline, projected onto the page's plane, as a rectangle in page units (parts
// off the picture included; they do no harm).
std::vector<PageRect> covered_parts(double aspect);

// The largest rectangle of the picture area, cut free of everything covered_parts gives for every
// aspect from widest_aspect to narrowest_aspect.
PageRect safe_page_area();

}  // namespace play_ui
