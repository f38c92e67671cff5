#pragma once
// Menus that open other menus by name: a gate passed or given up, a settings button, a close
// button's follow-up. A name this build has no menu for is logged and nothing opens.
#include <functional>
#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace menus {

// Opens the menu `name` ("Settings", "SettingsMode", "SettingsDot", "SettingsMath", "KidsProtect",
// "PagesMenu", "About", "Rate", and those added below); it builds once the closing menu has gone.
// False (logged) for any other name.
bool hand_over(const std::string& name);
// Makes hand_over(name) run `open`: for the menus built above this folder (the cross-promotion's).
void add_hand_over(const std::string& name, std::function<void()> open);

// Sends "Animate" to the HUD button `name` every frame a menu is open, finding it the first time.
void animate_hud_button(engine::Handle<engine::Object>& button, const engine::Object& menu, const char* name);

}  // namespace menus
