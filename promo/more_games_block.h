#pragma once
// "Want more games?": the block at the bottom of the settings menu and its submenus, one wide tile
// or two different ones, each opening the cross-promotion menu of its edition's family. Shown only
// in builds with cross-promotion, while the profile's advertising switch is on.
#include "engine/scene/object.h"

namespace ads {

// Builds the block into `root` (l.create_ad); see menus/ad_block.h.
void create_ad(engine::Object& root, float s, float dy, bool forceprotect);

}  // namespace ads
