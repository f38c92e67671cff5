/*
 * Maps each stored-state icon to its rectangle on the settings atlas, returning a reference to the
 * atlas entry itself.
 */
#include "menus/settings_icons.h"

#include "toolkit/atlas/atlas_settings.h"

namespace menus {

const AtlasRect& settings_picture(SettingsIcon icon) {
  // The switch has no default, so compilers that check enum switches can point out a new icon that
  // was given no case.
  switch (icon) {
    case SettingsIcon::sound_off: return a_settings::sound_off;
    case SettingsIcon::sound_l1: return a_settings::sound_l1;
    case SettingsIcon::sound_l2: return a_settings::sound_l2;
    case SettingsIcon::sound_l3: return a_settings::sound_l3;
    case SettingsIcon::music_off: return a_settings::music_off;
    case SettingsIcon::music_l1: return a_settings::music_l1;
    case SettingsIcon::music_l2: return a_settings::music_l2;
    case SettingsIcon::music_l3: return a_settings::music_l3;
    case SettingsIcon::difficulty_l1: return a_settings::difficulty_l1;
    case SettingsIcon::difficulty_l2: return a_settings::difficulty_l2;
    case SettingsIcon::difficulty_l3: return a_settings::difficulty_l3;
    case SettingsIcon::hint_on: return a_settings::hint_on;
    case SettingsIcon::hint_off: return a_settings::hint_off;
  }
  // Reached only by a value that no case names; the about picture then keeps the returned
  // reference valid.
  return a_settings::about;
}

}  // namespace menus
