#pragma once
// The empty picture: one texel in the bottom left corner of the first sheet, inside the strip below
// the frames, so the plane behind the dots shows nothing of the picture.
#include "toolkit/atlas/atlas_rect.h"

struct a_s0 {
  static constexpr AtlasRect p0 = texels(1024, 0, 0, 1, 1);

  static std::span<const AtlasEntry> entries();
};
