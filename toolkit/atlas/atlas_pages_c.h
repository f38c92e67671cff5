#pragma once
// The application bundle's "pages_c" image, 2048 x 2048: the 25 page thumbnails, 5 x 5 cells of
// 409 x 361 texels above a strip of 243 at the bottom edge. The pages are placed out of order.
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

struct a_pages_c {
  static constexpr AtlasRect p01 = thumbnail_grid::cell(1, 2);
  static constexpr AtlasRect p02 = thumbnail_grid::cell(2, 0);
  static constexpr AtlasRect p03 = thumbnail_grid::cell(1, 3);
  static constexpr AtlasRect p04 = thumbnail_grid::cell(3, 0);
  static constexpr AtlasRect p05 = thumbnail_grid::cell(1, 1);
  static constexpr AtlasRect p06 = thumbnail_grid::cell(0, 3);
  static constexpr AtlasRect p07 = thumbnail_grid::cell(0, 1);
  static constexpr AtlasRect p08 = thumbnail_grid::cell(1, 0);
  static constexpr AtlasRect p09 = thumbnail_grid::cell(0, 0);
  static constexpr AtlasRect p10 = thumbnail_grid::cell(0, 2);
  static constexpr AtlasRect p11 = thumbnail_grid::cell(0, 4);
  static constexpr AtlasRect p12 = thumbnail_grid::cell(2, 1);
  static constexpr AtlasRect p13 = thumbnail_grid::cell(2, 2);
  static constexpr AtlasRect p14 = thumbnail_grid::cell(4, 2);
  static constexpr AtlasRect p15 = thumbnail_grid::cell(3, 3);
  static constexpr AtlasRect p16 = thumbnail_grid::cell(3, 4);
  static constexpr AtlasRect p17 = thumbnail_grid::cell(4, 4);
  static constexpr AtlasRect p18 = thumbnail_grid::cell(2, 4);
  static constexpr AtlasRect p19 = thumbnail_grid::cell(3, 2);
  static constexpr AtlasRect p20 = thumbnail_grid::cell(4, 0);
  static constexpr AtlasRect p21 = thumbnail_grid::cell(1, 4);
  static constexpr AtlasRect p22 = thumbnail_grid::cell(3, 1);
  static constexpr AtlasRect p23 = thumbnail_grid::cell(2, 3);
  static constexpr AtlasRect p24 = thumbnail_grid::cell(4, 1);
  static constexpr AtlasRect p25 = thumbnail_grid::cell(4, 3);

  static std::span<const AtlasEntry> entries();
};
