#pragma once
// "menu.pak/modes", 1024 x 1024: the six play-mode pictures (two bands of three 341 x 213 cells at
// the top) and, below them, the dot colour and dot shape choices in 239 x 199 cells, four to a row.
#include "toolkit/atlas/atlas_rect.h"

namespace modes_layout {
constexpr int side = 1024;
constexpr int mode_width = 341;
constexpr int top_band = 811;     // mode1-mode3 from here to the top edge
constexpr int second_band = 598;  // mode4-mode6 from here up to top_band
constexpr int choice_width = 239;
constexpr int choice_height = 199;
constexpr int choices_per_row = 4;

constexpr AtlasRect mode_cell(int column, int bottom, int top) {
  return texels(side, column * mode_width, bottom, (column + 1) * mode_width, top);
}
// The n-th choice cell (0-based), left to right, rows downward from the second band.
constexpr AtlasRect choice_cell(int n) {
  const int c = n % choices_per_row, r = n / choices_per_row;
  return texels(side, c * choice_width, second_band - (r + 1) * choice_height, (c + 1) * choice_width,
                second_band - r * choice_height);
}
}  // namespace modes_layout

#define DOTS_A_MODES_PICTURES(picture)                                                          \
  picture(mode1, modes_layout::mode_cell(0, modes_layout::top_band, side))                      \
  picture(mode2, modes_layout::mode_cell(1, modes_layout::top_band, side))                      \
  picture(mode3, modes_layout::mode_cell(2, modes_layout::top_band, side))                      \
  picture(mode4, modes_layout::mode_cell(0, modes_layout::second_band, modes_layout::top_band)) \
  picture(mode5, modes_layout::mode_cell(1, modes_layout::second_band, modes_layout::top_band)) \
  picture(mode6, modes_layout::mode_cell(2, modes_layout::second_band, modes_layout::top_band)) \
  picture(color1, modes_layout::choice_cell(0))                                                 \
  picture(color2, modes_layout::choice_cell(1))                                                 \
  picture(color3, modes_layout::choice_cell(2))                                                 \
  picture(color4, modes_layout::choice_cell(3))                                                 \
  picture(color5, modes_layout::choice_cell(4))                                                 \
  picture(shape1, modes_layout::choice_cell(5))                                                 \
  picture(shape2, modes_layout::choice_cell(6))                                                 \
  picture(shape3, modes_layout::choice_cell(7))                                                 \
  picture(shape4, modes_layout::choice_cell(8))

struct a_modes {
  static constexpr int side = modes_layout::side;

  DOTS_ATLAS_PICTURES(DOTS_A_MODES_PICTURES)
};
#undef DOTS_A_MODES_PICTURES
