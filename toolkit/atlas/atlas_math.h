#pragma once
// "menu.pak/mathb", 1024 x 1024: every arithmetic operation switched off and on. The last two cells
// of rows 3 and 4 are unused.
#include "toolkit/atlas/atlas_icon_grid.h"

struct a_math {
  static constexpr AtlasRect division_off = icon_grid::cell(0, 0);
  static constexpr AtlasRect division_on = icon_grid::cell(1, 0);
  static constexpr AtlasRect minus10off = icon_grid::cell(2, 0);
  static constexpr AtlasRect minus10on = icon_grid::cell(3, 0);
  static constexpr AtlasRect minus20off = icon_grid::cell(0, 1);
  static constexpr AtlasRect multiplication_off = icon_grid::cell(1, 1);
  static constexpr AtlasRect multiplication_on = icon_grid::cell(2, 1);
  static constexpr AtlasRect plus10off = icon_grid::cell(3, 1);
  static constexpr AtlasRect minus20on = icon_grid::cell(0, 2);
  static constexpr AtlasRect plus10on = icon_grid::cell(1, 2);
  static constexpr AtlasRect plus99off = icon_grid::cell(2, 2);
  static constexpr AtlasRect plus99on = icon_grid::cell(3, 2);
  static constexpr AtlasRect minus99off = icon_grid::cell(0, 3);
  static constexpr AtlasRect plus20off = icon_grid::cell(1, 3);
  static constexpr AtlasRect minus99on = icon_grid::cell(0, 4);
  static constexpr AtlasRect plus20on = icon_grid::cell(1, 4);

  static std::span<const AtlasEntry> entries();
};
