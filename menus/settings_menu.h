#pragma once
// The grown-ups' settings, behind the parental gate: an icon-only grid for the small-children
// switch, difficulty, hints, the arithmetic operations (a submenu), music and sound levels, the
// cross-promotion switch and rating where the build has them, and the about panel.
#include "menus/settings_grid.h"

class Settings : public SettingsGridMenu {
 public:
  void MenuCreate() override;
  const char* type_name() const override { return "Settings"; }
};
