/*
 * Names the on and off picture of each arithmetic operation by its cell in the shared icon grid.
 */
#pragma once
// "menu.pak/mathb", 1024 x 1024: every arithmetic operation switched off and on. The last two cells
// of rows 3 and 4 are unused.
#include "toolkit/atlas/atlas_icon_grid.h"

// Arguments are column, then row from the top. For plus10on, cell(1, 2) gives 64 to 128 across and
// 103 to 154 up in 256ths, which is 256 to 512 and 412 to 616 in image texels.
#define DOTS_A_MATH_PICTURES(picture)                \
  picture(division_off, icon_grid::cell(0, 0))       \
  picture(division_on, icon_grid::cell(1, 0))        \
  picture(minus10off, icon_grid::cell(2, 0))         \
  picture(minus10on, icon_grid::cell(3, 0))          \
  picture(minus20off, icon_grid::cell(0, 1))         \
  picture(multiplication_off, icon_grid::cell(1, 1)) \
  picture(multiplication_on, icon_grid::cell(2, 1))  \
  picture(plus10off, icon_grid::cell(3, 1))          \
  picture(minus20on, icon_grid::cell(0, 2))          \
  picture(plus10on, icon_grid::cell(1, 2))           \
  picture(plus99off, icon_grid::cell(2, 2))          \
  picture(plus99on, icon_grid::cell(3, 2))           \
  picture(minus99off, icon_grid::cell(0, 3))         \
  picture(plus20off, icon_grid::cell(1, 3))          \
  picture(minus99on, icon_grid::cell(0, 4))          \
  picture(plus20on, icon_grid::cell(1, 4))

// No side is declared here because icon_grid::cell already applies the grid's own.
struct a_math {
  DOTS_ATLAS_PICTURES(DOTS_A_MATH_PICTURES)
};
#undef DOTS_A_MATH_PICTURES
