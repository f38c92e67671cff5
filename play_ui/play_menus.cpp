/*
 * Keeps one shared set of menu openers, empty until filled, and calls an opener only if set.
 */
#include "play_ui/play_menus.h"

#include "engine/core/log.h"

namespace play_ui {

PlayMenus& play_menus() {
  static PlayMenus menus;
  return menus;
}

void open_menu(const std::function<void()>& opener, const std::string& name) {
  if (opener) opener();
  else engine::log_line("no " + name + " menu in this build");
}

}  // namespace play_ui
