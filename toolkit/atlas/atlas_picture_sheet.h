#pragma once
// A page's picture sheets are 4096 x 4096: a 4 x 4 grid of 1024 x 903 frames above a strip of 484
// texels at the bottom edge. Frame (column, row), rows counted from the top.
#include "toolkit/atlas/atlas_rect.h"

namespace picture_sheet {
constexpr int side = 4096;
constexpr int frame_width = 1024;
constexpr int frame_height = 903;
constexpr int strip = 484;

constexpr AtlasRect frame(int column, int row) {
  return texels(side, column * frame_width, side - (row + 1) * frame_height, (column + 1) * frame_width,
                side - row * frame_height);
}

// The whole sheet above the strip.
constexpr AtlasRect above_strip() { return texels(side, 0, strip, side, side); }
}  // namespace picture_sheet
