#pragma once
// The empty picture: one texel in the bottom left corner of the first sheet, inside the strip below
// the frames, so the plane behind the dots shows nothing of the picture.
#include "toolkit/atlas/atlas_rect.h"

#define DOTS_A_S0_PICTURES(picture)     \
  picture(p0, texels(1024, 0, 0, 1, 1))

struct a_s0 {
  DOTS_ATLAS_PICTURES(DOTS_A_S0_PICTURES)
};
#undef DOTS_A_S0_PICTURES
