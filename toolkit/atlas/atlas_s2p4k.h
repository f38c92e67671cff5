#pragma once
// The second picture sheet of a page: the line picture after 17 to 32 joined dots, left to right,
// top row first.
#include "toolkit/atlas/atlas_picture_sheet.h"

#define DOTS_A_S2P4K_PICTURES(picture)     \
  picture(p17, picture_sheet::frame(0, 0)) \
  picture(p18, picture_sheet::frame(1, 0)) \
  picture(p19, picture_sheet::frame(2, 0)) \
  picture(p20, picture_sheet::frame(3, 0)) \
  picture(p21, picture_sheet::frame(0, 1)) \
  picture(p22, picture_sheet::frame(1, 1)) \
  picture(p23, picture_sheet::frame(2, 1)) \
  picture(p24, picture_sheet::frame(3, 1)) \
  picture(p25, picture_sheet::frame(0, 2)) \
  picture(p26, picture_sheet::frame(1, 2)) \
  picture(p27, picture_sheet::frame(2, 2)) \
  picture(p28, picture_sheet::frame(3, 2)) \
  picture(p29, picture_sheet::frame(0, 3)) \
  picture(p30, picture_sheet::frame(1, 3)) \
  picture(p31, picture_sheet::frame(2, 3)) \
  picture(p32, picture_sheet::frame(3, 3))

struct a_s2p4k {
  DOTS_ATLAS_PICTURES(DOTS_A_S2P4K_PICTURES)
};
#undef DOTS_A_S2P4K_PICTURES
