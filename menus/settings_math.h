#pragma once
// The arithmetic submenu, behind the gate (from the settings menu): one button per operation,
// showing it on or off; a press toggles it and the submenu stays. Its close button returns to
// the settings menu.
#include "menus/settings_grid.h"

class SettingsMath : public SettingsGridMenu {
 public:
  static constexpr int operations = 8;

  void MenuCreate() override;
  const char* type_name() const override { return "SettingsMath"; }
};
