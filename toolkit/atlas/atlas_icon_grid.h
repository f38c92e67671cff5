#pragma once
// The settings and arithmetic icon sheets share one grid: 4 columns x 5 rows of 256 x 204 texels of
// a 1024 image (in 256ths: 64 x 51), rows counted from the top edge.
#include "toolkit/atlas/atlas_rect.h"

namespace icon_grid {
constexpr int side = 256;
constexpr int column_width = 64;
constexpr int row_height = 51;

constexpr AtlasRect cell(int column, int row) {
  return texels(side, column * column_width, side - (row + 1) * row_height, (column + 1) * column_width,
                side - row * row_height);
}
}  // namespace icon_grid
