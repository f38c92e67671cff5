#pragma once
// "menu.pak/settingsb", 1024 x 1024: one icon for every state of every setting.
#include "toolkit/atlas/atlas_icon_grid.h"

struct a_settings {
  static constexpr AtlasRect about = icon_grid::cell(0, 0);
  static constexpr AtlasRect advert_off = icon_grid::cell(1, 0);
  static constexpr AtlasRect advert_on = icon_grid::cell(2, 0);
  static constexpr AtlasRect ages_big = icon_grid::cell(3, 0);
  static constexpr AtlasRect ages_small = icon_grid::cell(0, 1);
  static constexpr AtlasRect hint_off = icon_grid::cell(1, 1);
  static constexpr AtlasRect hint_on = icon_grid::cell(2, 1);
  static constexpr AtlasRect math = icon_grid::cell(3, 1);
  static constexpr AtlasRect difficulty_l1 = icon_grid::cell(0, 2);
  static constexpr AtlasRect music_l1 = icon_grid::cell(1, 2);
  static constexpr AtlasRect music_off = icon_grid::cell(2, 2);
  static constexpr AtlasRect rate = icon_grid::cell(3, 2);
  static constexpr AtlasRect difficulty_l2 = icon_grid::cell(0, 3);
  static constexpr AtlasRect music_l2 = icon_grid::cell(1, 3);
  static constexpr AtlasRect sound_l1 = icon_grid::cell(2, 3);
  static constexpr AtlasRect sound_l2 = icon_grid::cell(3, 3);
  static constexpr AtlasRect difficulty_l3 = icon_grid::cell(0, 4);
  static constexpr AtlasRect music_l3 = icon_grid::cell(1, 4);
  static constexpr AtlasRect sound_l3 = icon_grid::cell(2, 4);
  static constexpr AtlasRect sound_off = icon_grid::cell(3, 4);

  static std::span<const AtlasEntry> entries();
};
