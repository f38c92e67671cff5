/*
 * Places the setting icons on a grid of four columns and five rows, and makes the named rectangles
 * and their listing from one list.
 */
#pragma once
// "menu.pak/settingsb", 1024 x 1024: one icon for every state of every setting.
#include "toolkit/atlas/atlas_icon_grid.h"

// A state's cell does not follow from its level: music_l1 to music_l3 run down column 1, but
// sound_l1 and sound_l2 share row 3 and sound_l3 is in row 4.
#define DOTS_A_SETTINGS_PICTURES(picture)       \
  picture(about, icon_grid::cell(0, 0))         \
  picture(advert_off, icon_grid::cell(1, 0))    \
  picture(advert_on, icon_grid::cell(2, 0))     \
  picture(ages_big, icon_grid::cell(3, 0))      \
  picture(ages_small, icon_grid::cell(0, 1))    \
  picture(hint_off, icon_grid::cell(1, 1))      \
  picture(hint_on, icon_grid::cell(2, 1))       \
  picture(math, icon_grid::cell(3, 1))          \
  picture(difficulty_l1, icon_grid::cell(0, 2)) \
  picture(music_l1, icon_grid::cell(1, 2))      \
  picture(music_off, icon_grid::cell(2, 2))     \
  picture(rate, icon_grid::cell(3, 2))          \
  picture(difficulty_l2, icon_grid::cell(0, 3)) \
  picture(music_l2, icon_grid::cell(1, 3))      \
  picture(sound_l1, icon_grid::cell(2, 3))      \
  picture(sound_l2, icon_grid::cell(3, 3))      \
  picture(difficulty_l3, icon_grid::cell(0, 4)) \
  picture(music_l3, icon_grid::cell(1, 4))      \
  picture(sound_l3, icon_grid::cell(2, 4))      \
  picture(sound_off, icon_grid::cell(3, 4))

// The list is expanded here, so it can be undefined right after.
struct a_settings {
  DOTS_ATLAS_PICTURES(DOTS_A_SETTINGS_PICTURES)
};
#undef DOTS_A_SETTINGS_PICTURES
