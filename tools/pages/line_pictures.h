#pragma once
// The pictures shown behind the dots: two sheets of the lines joined so far ("s1p2k" for 1 to 16
// joined dots, "s2p2k" for 17 to 32) and the finished outline ("s3p1k").
//
// The game shows cell k right after dot k is reached, so cell k draws the straight lines through
// dots 1, 2, ... k (a single round mark for k = 1); the last dot brings the finished outline instead.
// Everything is coverage only (A8): the line colour comes from the material. The strip below the
// cells stays empty, because the empty picture samples it.
#include <optional>
#include <string>

#include "engine/assets/texture_file.h"
#include "tools/pages/page_source.h"

namespace pages {

// Sizes chosen so one page's three pictures take 22 MiB while a cell (768 x 677 texels) and the
// outline (2048 x 1806) stay sharp where the picture is some 1300 pixels tall at 2560x1440.
constexpr int line_sheet_side = 3072;
constexpr int outline_sheet_side = 2048;

// sheet 0 holds cells 1..16, sheet 1 cells 17..32.
engine::TextureData line_sheet(const PageSource& page, int sheet);
// Nothing when librsvg cannot draw the outline, with `error` saying why.
std::optional<engine::TextureData> outline_sheet(const PageSource& page, std::string* error);

}  // namespace pages
