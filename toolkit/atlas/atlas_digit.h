#pragma once
// "menu.pak/palitra/digit", 32 x 32: the colour picker's swatch cells, texels 2-14 across and 25-30
// up. The picker reads the colour under the pointer from this same area.
#include "toolkit/atlas/atlas_rect.h"

#define DOTS_A_DIGIT_PICTURES(picture)        \
  picture(digit, texels(side, 2, 25, 14, 30))

struct a_digit {
  static constexpr int side = 32;

  DOTS_ATLAS_PICTURES(DOTS_A_DIGIT_PICTURES)
};
#undef DOTS_A_DIGIT_PICTURES
