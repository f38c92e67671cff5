#pragma once
// The settings sheet's picture of a stored value's state (sound level, difficulty, ...).
#include "storage/settings_icon.h"
#include "toolkit/atlas/atlas_rect.h"

namespace menus {

const AtlasRect& settings_picture(SettingsIcon icon);

}  // namespace menus
