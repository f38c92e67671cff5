#pragma once
// The finished outline sheet of a page: one picture over the whole sheet above the strip.
#include "toolkit/atlas/atlas_picture_sheet.h"

struct a_s3p1k {
  static constexpr AtlasRect kontur = texels(picture_sheet::side, 0, picture_sheet::strip, picture_sheet::side,
                                             picture_sheet::side);

  static std::span<const AtlasEntry> entries();
};
