#pragma once
// "menu.pak/pagesb", 1024 x 1024: square 168-texel cells on a 170 pitch, six to a row. Each dot
// colour has a row of its four shape samples (columns 0-3); columns 4-5 hold the play-mode icons
// and the first star badges, the last row the remaining badges.
#include "toolkit/atlas/atlas_rect.h"

namespace pages_layout {
constexpr int side = 1024;
constexpr int cell = 168;
constexpr int pitch = 170;
constexpr int margin = 2;

// Cell (column, row), rows counted from the top.
constexpr AtlasRect cell_at(int column, int row) {
  const int left = margin + column * pitch, top = side - margin - row * pitch;
  return texels(side, left, top - cell, left + cell, top);
}
}  // namespace pages_layout

#define DOTS_A_PAGES_PICTURES(picture)               \
  picture(color1shape1, pages_layout::cell_at(0, 0)) \
  picture(color1shape2, pages_layout::cell_at(1, 0)) \
  picture(color1shape3, pages_layout::cell_at(2, 0)) \
  picture(color1shape4, pages_layout::cell_at(3, 0)) \
  picture(color2shape1, pages_layout::cell_at(0, 1)) \
  picture(color2shape2, pages_layout::cell_at(1, 1)) \
  picture(color2shape3, pages_layout::cell_at(2, 1)) \
  picture(color2shape4, pages_layout::cell_at(3, 1)) \
  picture(color3shape1, pages_layout::cell_at(0, 2)) \
  picture(color3shape2, pages_layout::cell_at(1, 2)) \
  picture(color3shape3, pages_layout::cell_at(2, 2)) \
  picture(color3shape4, pages_layout::cell_at(3, 2)) \
  picture(color4shape1, pages_layout::cell_at(0, 3)) \
  picture(color4shape2, pages_layout::cell_at(1, 3)) \
  picture(color4shape3, pages_layout::cell_at(2, 3)) \
  picture(color4shape4, pages_layout::cell_at(3, 3)) \
  picture(color5shape1, pages_layout::cell_at(0, 4)) \
  picture(color5shape2, pages_layout::cell_at(1, 4)) \
  picture(color5shape3, pages_layout::cell_at(2, 4)) \
  picture(color5shape4, pages_layout::cell_at(3, 4)) \
  picture(mode1, pages_layout::cell_at(4, 0))        \
  picture(mode2, pages_layout::cell_at(5, 0))        \
  picture(mode3, pages_layout::cell_at(4, 1))        \
  picture(mode4, pages_layout::cell_at(5, 1))        \
  picture(mode5, pages_layout::cell_at(4, 2))        \
  picture(mode6, pages_layout::cell_at(5, 2))        \
  picture(star1, pages_layout::cell_at(4, 3))        \
  picture(star2, pages_layout::cell_at(5, 3))        \
  picture(star3, pages_layout::cell_at(4, 4))        \
  picture(star12, pages_layout::cell_at(5, 4))       \
  picture(star13, pages_layout::cell_at(0, 5))       \
  picture(star23, pages_layout::cell_at(1, 5))       \
  picture(star123, pages_layout::cell_at(2, 5))

struct a_pages {
  static constexpr int side = pages_layout::side;

  DOTS_ATLAS_PICTURES(DOTS_A_PAGES_PICTURES)
};
#undef DOTS_A_PAGES_PICTURES
