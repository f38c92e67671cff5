#include "menus/base_menu.h"

#include "engine/scene/scene.h"
#include "lifecycle/back_key.h"
#include "shared_state/glg.h"

namespace menus {

bool another_menu_left(const engine::Object& container, const engine::Object* leaving) {
  for (const auto& child : container.children())
    if (child.get() != leaving && !child->pending_destroy() && child->get<BaseMenu>()) return true;
  return false;
}

}  // namespace menus

void BaseMenu::update() {
  if (lifecycle::back_pressed()) glg::delete_menu = true;
  MenuUpdate();
  if (!created && !object().scene().find("menu-exist")) {
    created = true;
    glg::lock_back = true;
    MenuCreate();
  }
}

// A close request that no menu is left to take would close the next menu the moment it opens,
// however much later that is: it goes with the last menu. A hand-over keeps it for its new menu.
void BaseMenu::on_destroy() {
  glg::lock_back = false;
  const engine::Object* container = object().parent();
  if (container && !menus::another_menu_left(*container, &object())) glg::delete_menu = false;
  MenuDestroy();
}
