#pragma once
// Where the pipeline draws into the page textures: the rectangles of the game's atlas tables for the
// line pictures (a_s1p4k, a_s2p4k, a_s3p1k, a_s0) and the page thumbnails (a_pages_c), as
// (left, bottom, right, top) in normalised texture coordinates, 0 at the bottom.
#include <array>

namespace pages {

struct AtlasRect {
  double left, bottom, right, top;
};

// The line-picture sheets: 4 x 4 cells of 903/4096 above a strip of 484/4096; cell k = 1..16 on the
// first sheet and 17..32 on the second, left to right, top row first.
constexpr int line_cells_per_sheet = 16;
constexpr int line_sheet_columns = 4;
constexpr double line_cell_height = 903.0 / 4096;
constexpr double line_strip_height = 484.0 / 4096;
AtlasRect line_cell(int k);
// The finished outline: the whole sheet above the same strip.
constexpr AtlasRect outline_rect{0, line_strip_height, 1, 1};
// The empty picture: one texel in the strip.
constexpr AtlasRect empty_texel{0, 0, 1.0 / 1024, 1.0 / 1024};

// The thumbnails: 5 x 5 cells of 409 x 361 units of 2048 above a strip of 243/2048, not in reading
// order: thumbnail_grid[row][column] is the page shown there, rows from the top.
constexpr int thumbnail_atlas_units = 2048;
constexpr int thumbnail_cell_width = 409;
constexpr int thumbnail_cell_height = 361;
constexpr std::array<std::array<int, 5>, 5> thumbnail_grid{{
    {9, 8, 2, 4, 20},
    {7, 5, 12, 22, 24},
    {10, 1, 13, 19, 14},
    {6, 3, 23, 15, 25},
    {11, 21, 18, 16, 17},
}};
AtlasRect thumbnail_cell(int page);  // page 1..25

}  // namespace pages
