#pragma once
// The finished outline sheet of a page: one picture over the whole sheet above the strip.
#include "toolkit/atlas/atlas_picture_sheet.h"

#define DOTS_A_S3P1K_PICTURES(picture) \
  picture(kontur, picture_sheet::above_strip())

struct a_s3p1k {
  DOTS_ATLAS_PICTURES(DOTS_A_S3P1K_PICTURES)
};
#undef DOTS_A_S3P1K_PICTURES
