#pragma once
// The cross-promotion pictures, "menu.pak/ad_big" (1024 x 1024) and "menu.pak/ad_small" (512 x 512):
// two pictures of 4 : 3 for every edition on offer, in a grid of 5 x 5 cells from the top left, in
// the same places on both sheets. Each cell shows one of this game's pages in its reference
// colours; the pipeline draws the page the list names into it.
#include <array>
#include <cstddef>
#include <span>

#include "toolkit/atlas/atlas_rect.h"

namespace ad_sheet {

// A picture: named after the edition's family and theme and the picture's digit, and the page it shows.
struct Picture {
  const char* name;
  int page;
};

// In cell order: the colour-by-number family's eight editions first, then this family's four, by
// their numbers within the family; each edition's first picture, then its second.
inline constexpr Picture pictures[] = {
    {"paint_orchard1", 1},  {"paint_orchard2", 12}, {"paint_playroom1", 2}, {"paint_playroom2", 18},
    {"paint_woods1", 6},    {"paint_woods2", 8},    {"paint_summer1", 10},  {"paint_summer2", 5},
    {"paint_journeys1", 17}, {"paint_journeys2", 22}, {"paint_harbour1", 7}, {"paint_harbour2", 15},
    {"paint_friends1", 9},  {"paint_friends2", 19}, {"paint_tales1", 24},   {"paint_tales2", 23},
    {"dots_brelle1", 14},   {"dots_brelle2", 16},
    {"dots_quorin1", 20},   {"dots_quorin2", 25},   {"dots_saffel1", 3},    {"dots_saffel2", 21},
    {"dots_drumik1", 4},    {"dots_drumik2", 11},
};
inline constexpr int count = int(std::size(pictures));
inline constexpr int columns = 5;

// One sheet's geometry: its side and its cells' size in texels.
struct Sheet {
  int side, cell_width, cell_height;
};
inline constexpr Sheet big{1024, 204, 153}, small{512, 102, 76};

// Cell `index`, row by row from the top left.
constexpr AtlasRect cell(const Sheet& sheet, int index) {
  const int column = index % columns, row = index / columns;
  return texels(sheet.side, column * sheet.cell_width, sheet.side - (row + 1) * sheet.cell_height,
                (column + 1) * sheet.cell_width, sheet.side - row * sheet.cell_height);
}

constexpr std::array<AtlasRect, count> cells(const Sheet& sheet) {
  std::array<AtlasRect, count> rects{};
  for (int i = 0; i < count; ++i) rects[std::size_t(i)] = cell(sheet, i);
  return rects;
}

}  // namespace ad_sheet

// The two sheets as atlas classes: picture `index` of the list, and the listing.
struct a_ad_big {
  static constexpr int side = ad_sheet::big.side;
  static constexpr std::array<AtlasRect, ad_sheet::count> rects = ad_sheet::cells(ad_sheet::big);
  static std::span<const AtlasEntry> entries();
};
struct a_ad_small {
  static constexpr int side = ad_sheet::small.side;
  static constexpr std::array<AtlasRect, ad_sheet::count> rects = ad_sheet::cells(ad_sheet::small);
  static std::span<const AtlasEntry> entries();
};
