#pragma once
// The first picture sheet of a page: the line picture after 1 to 16 joined dots, left to right,
// top row first.
#include "toolkit/atlas/atlas_picture_sheet.h"

#define DOTS_A_S1P4K_PICTURES(picture)     \
  picture(p1, picture_sheet::frame(0, 0))  \
  picture(p2, picture_sheet::frame(1, 0))  \
  picture(p3, picture_sheet::frame(2, 0))  \
  picture(p4, picture_sheet::frame(3, 0))  \
  picture(p5, picture_sheet::frame(0, 1))  \
  picture(p6, picture_sheet::frame(1, 1))  \
  picture(p7, picture_sheet::frame(2, 1))  \
  picture(p8, picture_sheet::frame(3, 1))  \
  picture(p9, picture_sheet::frame(0, 2))  \
  picture(p10, picture_sheet::frame(1, 2)) \
  picture(p11, picture_sheet::frame(2, 2)) \
  picture(p12, picture_sheet::frame(3, 2)) \
  picture(p13, picture_sheet::frame(0, 3)) \
  picture(p14, picture_sheet::frame(1, 3)) \
  picture(p15, picture_sheet::frame(2, 3)) \
  picture(p16, picture_sheet::frame(3, 3))

struct a_s1p4k {
  DOTS_ATLAS_PICTURES(DOTS_A_S1P4K_PICTURES)
};
#undef DOTS_A_S1P4K_PICTURES
