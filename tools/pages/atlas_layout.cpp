/*
 * Turns picture and page numbers into atlas rectangles, flipping the rows, which count from the
 * top while the coordinates grow upwards.
 */
#include "tools/pages/atlas_layout.h"

namespace pages {

AtlasRect line_cell(int k) {
  // Picture 22 has i = 21 % 16 = 5, so column 1 and row 1, with left 0.25 and right 0.5.
  const int i = (k - 1) % line_cells_per_sheet, c = i % line_sheet_columns, r = i / line_sheet_columns;
  return {c / 4.0, 1 - (r + 1) * line_cell_height, (c + 1) / 4.0, 1 - r * line_cell_height};
}

AtlasRect thumbnail_cell(int page) {
  const double unit = 1.0 / thumbnail_atlas_units;
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (thumbnail_grid[r][c] == page)
        return {c * thumbnail_cell_width * unit, 1 - (r + 1) * thumbnail_cell_height * unit,
                (c + 1) * thumbnail_cell_width * unit, 1 - r * thumbnail_cell_height * unit};
  // A page that is not in the grid gets one unit of the strip below the cells.
  return {0, 0, unit, unit};
}

}  // namespace pages
