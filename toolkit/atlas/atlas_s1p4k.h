#pragma once
// The first picture sheet of a page: the line picture after 1 to 16 joined dots, left to right,
// top row first.
#include "toolkit/atlas/atlas_picture_sheet.h"

struct a_s1p4k {
  static constexpr AtlasRect p1 = picture_sheet::frame(0, 0);
  static constexpr AtlasRect p2 = picture_sheet::frame(1, 0);
  static constexpr AtlasRect p3 = picture_sheet::frame(2, 0);
  static constexpr AtlasRect p4 = picture_sheet::frame(3, 0);
  static constexpr AtlasRect p5 = picture_sheet::frame(0, 1);
  static constexpr AtlasRect p6 = picture_sheet::frame(1, 1);
  static constexpr AtlasRect p7 = picture_sheet::frame(2, 1);
  static constexpr AtlasRect p8 = picture_sheet::frame(3, 1);
  static constexpr AtlasRect p9 = picture_sheet::frame(0, 2);
  static constexpr AtlasRect p10 = picture_sheet::frame(1, 2);
  static constexpr AtlasRect p11 = picture_sheet::frame(2, 2);
  static constexpr AtlasRect p12 = picture_sheet::frame(3, 2);
  static constexpr AtlasRect p13 = picture_sheet::frame(0, 3);
  static constexpr AtlasRect p14 = picture_sheet::frame(1, 3);
  static constexpr AtlasRect p15 = picture_sheet::frame(2, 3);
  static constexpr AtlasRect p16 = picture_sheet::frame(3, 3);

  static std::span<const AtlasEntry> entries();
};
