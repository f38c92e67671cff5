#pragma once
// What every menu shares. A menu is an object under "menu" named after its behaviour; it waits
// while another menu is on screen (the marker "menu-exist" exists), then builds itself once and
// holds the Back key for as long as it lives. The Back key asks it to close. So a close request
// and a new menu made together hand over: the old one goes, then the new one builds.
#include "engine/scene/behaviour.h"
#include "engine/scene/object.h"

class BaseMenu : public engine::Behaviour {
 public:
  bool created = false;  // MenuCreate has run

  // Builds the menu's content, its frame first (l::menu_bg2); runs once.
  virtual void MenuCreate() = 0;
  // The menu's own work, every frame from its first on, before and after MenuCreate.
  virtual void MenuUpdate() {}
  // Clean-up when the menu's object goes.
  virtual void MenuDestroy() {}

  void update() final;
  void on_destroy() final;
};

namespace menus {

// True when `container` ("menu") holds a menu object other than `leaving` that is not going.
bool another_menu_left(const engine::Object& container, const engine::Object* leaving);

}  // namespace menus
