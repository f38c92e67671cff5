#pragma once
// The application bundle's "rate" image, 1024 x 1024: the game's icon in the bottom left quarter and
// the two rating pictures (7 : 8) across the top.
#include "toolkit/atlas/atlas_rect.h"

#define DOTS_A_RATE_PICTURES(picture)                \
  picture(icon_free, texels(side, 0, 0, 512, 512))   \
  picture(rate, texels(side, 0, 512, 448, 1024))     \
  picture(rate2, texels(side, 576, 512, 1024, 1024))

struct a_rate {
  static constexpr int side = 1024;

  DOTS_ATLAS_PICTURES(DOTS_A_RATE_PICTURES)
};
#undef DOTS_A_RATE_PICTURES
