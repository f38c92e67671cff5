#pragma once
// The play-mode submenu, from the pages menu: one large picture button per mode, the current one
// green. With the small-children switch on the arithmetic mode is not offered (3 + 2 buttons).
// A choice closes it and, when the mode changed, reloads the page.
#include <string>

#include "menus/base_menu.h"
#include "toolkit/atlas/atlas_rect.h"

class SettingsMode : public BaseMenu {
 public:
  void MenuCreate() override;
  const char* type_name() const override { return "SettingsMode"; }

  // The picture of play mode `mode` (mode 1's for any other value).
  static const AtlasRect& get_page_uv(int mode);

 private:
  void create_big_mode(const std::string& name, float posx, float posy, int mode, float s, float dy);
};
