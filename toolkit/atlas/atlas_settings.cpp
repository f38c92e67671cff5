/*
 * Lists the 20 setting icons in the same order as the picture list in the header, row by row
 * through the grid. The states of one setting are therefore scattered: difficulty_l1,
 * difficulty_l2 and difficulty_l3 have the indices 8, 12 and 16, so a state is found by its name
 * and not by counting on.
 */
#include "toolkit/atlas/atlas_settings.h"

std::span<const AtlasEntry> a_settings::entries() {
  static constexpr AtlasEntry list[] = {
      DOTS_ATLAS_ENTRY(a_settings, about),         DOTS_ATLAS_ENTRY(a_settings, advert_off),
      DOTS_ATLAS_ENTRY(a_settings, advert_on),     DOTS_ATLAS_ENTRY(a_settings, ages_big),
      DOTS_ATLAS_ENTRY(a_settings, ages_small),    DOTS_ATLAS_ENTRY(a_settings, hint_off),
      DOTS_ATLAS_ENTRY(a_settings, hint_on),       DOTS_ATLAS_ENTRY(a_settings, math),
      DOTS_ATLAS_ENTRY(a_settings, difficulty_l1), DOTS_ATLAS_ENTRY(a_settings, music_l1),
      DOTS_ATLAS_ENTRY(a_settings, music_off),     DOTS_ATLAS_ENTRY(a_settings, rate),
      DOTS_ATLAS_ENTRY(a_settings, difficulty_l2), DOTS_ATLAS_ENTRY(a_settings, music_l2),
      DOTS_ATLAS_ENTRY(a_settings, sound_l1),      DOTS_ATLAS_ENTRY(a_settings, sound_l2),
      DOTS_ATLAS_ENTRY(a_settings, difficulty_l3), DOTS_ATLAS_ENTRY(a_settings, music_l3),
      DOTS_ATLAS_ENTRY(a_settings, sound_l3),      DOTS_ATLAS_ENTRY(a_settings, sound_off),
  };
  return list;
}
