#pragma once
// The place at the bottom of the settings menu and its three submenus where the cross-promotion
// shows its block. The cross-promotion stands above the menus and fills it in at start-up; until
// then, and in a program without it, the menus leave it empty.
#include <functional>

#include "engine/scene/object.h"

namespace menus {

// Builds the block into `menu` at size factor `s`, `dy` lower than its middle; `forceprotect` when
// the menu is behind the parental gate (its links then open at once).
using AdBlock = std::function<void(engine::Object& menu, float s, float dy, bool forceprotect)>;

void set_ad_block(AdBlock block);
void create_ad(engine::Object& menu, float s, float dy, bool forceprotect);

}  // namespace menus
