#pragma once
// The play-mode and dot-style submenus' size factor and offset: larger and lower in the compact
// layout, and shrunk as a whole on a narrow screen.
#include "menus/settings_grid.h"

namespace menus {

// s and dy (the dialog's offset is dy too).
GridLayout choice_layout();

// One choice button of a submenu: its name, the value it stands for and its place.
struct ChoicePlace {
  const char* name;
  int value;
  float x, y;
};

// Tints a choice button green: the current value.
void mark_current(engine::Object& button);

}  // namespace menus
