#pragma once
// The built-in "pages_c" image (one of the pictures that come after the first screen), 2048 x 2048:
// the 25 page thumbnails, 5 x 5 cells of 409 x 361 texels above a strip of 243 at the bottom edge.
// The pages are placed out of order.
#include "toolkit/atlas/atlas_rect.h"

namespace thumbnail_grid {
constexpr int side = 2048;
constexpr int cell_width = 409;
constexpr int cell_height = 361;

// Cell (column, row), rows counted from the top.
constexpr AtlasRect cell(int column, int row) {
  return texels(side, column * cell_width, side - (row + 1) * cell_height, (column + 1) * cell_width,
                side - row * cell_height);
}
}  // namespace thumbnail_grid

#define DOTS_A_PAGES_C_PICTURES(picture)   \
  picture(p01, thumbnail_grid::cell(1, 2)) \
  picture(p02, thumbnail_grid::cell(2, 0)) \
  picture(p03, thumbnail_grid::cell(1, 3)) \
  picture(p04, thumbnail_grid::cell(3, 0)) \
  picture(p05, thumbnail_grid::cell(1, 1)) \
  picture(p06, thumbnail_grid::cell(0, 3)) \
  picture(p07, thumbnail_grid::cell(0, 1)) \
  picture(p08, thumbnail_grid::cell(1, 0)) \
  picture(p09, thumbnail_grid::cell(0, 0)) \
  picture(p10, thumbnail_grid::cell(0, 2)) \
  picture(p11, thumbnail_grid::cell(0, 4)) \
  picture(p12, thumbnail_grid::cell(2, 1)) \
  picture(p13, thumbnail_grid::cell(2, 2)) \
  picture(p14, thumbnail_grid::cell(4, 2)) \
  picture(p15, thumbnail_grid::cell(3, 3)) \
  picture(p16, thumbnail_grid::cell(3, 4)) \
  picture(p17, thumbnail_grid::cell(4, 4)) \
  picture(p18, thumbnail_grid::cell(2, 4)) \
  picture(p19, thumbnail_grid::cell(3, 2)) \
  picture(p20, thumbnail_grid::cell(4, 0)) \
  picture(p21, thumbnail_grid::cell(1, 4)) \
  picture(p22, thumbnail_grid::cell(3, 1)) \
  picture(p23, thumbnail_grid::cell(2, 3)) \
  picture(p24, thumbnail_grid::cell(4, 1)) \
  picture(p25, thumbnail_grid::cell(4, 3))

struct a_pages_c {
  DOTS_ATLAS_PICTURES(DOTS_A_PAGES_C_PICTURES)
};
#undef DOTS_A_PAGES_C_PICTURES
