#pragma once
// The second picture sheet of a page: the line picture after 17 to 32 joined dots, left to right,
// top row first.
#include "toolkit/atlas/atlas_picture_sheet.h"

struct a_s2p4k {
  static constexpr AtlasRect p17 = picture_sheet::frame(0, 0);
  static constexpr AtlasRect p18 = picture_sheet::frame(1, 0);
  static constexpr AtlasRect p19 = picture_sheet::frame(2, 0);
  static constexpr AtlasRect p20 = picture_sheet::frame(3, 0);
  static constexpr AtlasRect p21 = picture_sheet::frame(0, 1);
  static constexpr AtlasRect p22 = picture_sheet::frame(1, 1);
  static constexpr AtlasRect p23 = picture_sheet::frame(2, 1);
  static constexpr AtlasRect p24 = picture_sheet::frame(3, 1);
  static constexpr AtlasRect p25 = picture_sheet::frame(0, 2);
  static constexpr AtlasRect p26 = picture_sheet::frame(1, 2);
  static constexpr AtlasRect p27 = picture_sheet::frame(2, 2);
  static constexpr AtlasRect p28 = picture_sheet::frame(3, 2);
  static constexpr AtlasRect p29 = picture_sheet::frame(0, 3);
  static constexpr AtlasRect p30 = picture_sheet::frame(1, 3);
  static constexpr AtlasRect p31 = picture_sheet::frame(2, 3);
  static constexpr AtlasRect p32 = picture_sheet::frame(3, 3);

  static std::span<const AtlasEntry> entries();
};
