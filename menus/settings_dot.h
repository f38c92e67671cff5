#pragma once
// The dot-style submenu, from the pages menu: the five dot colours on top, the four shapes below,
// the current colour and shape green. A choice sets it, reloads the page and closes.
#include <string>

#include "menus/base_menu.h"

class SettingsDot : public BaseMenu {
 public:
  void MenuCreate() override;
  const char* type_name() const override { return "SettingsDot"; }

 private:
  // A colour button (`color` 1) or a shape button (0) for index `mode`.
  void create_button(const std::string& name, float posx, float posy, int mode, int color, float s, float dy);
};
