/*
 * Turns a press into a close request through glg::delete_menu, then runs the opener registered
 * under show, if there is one.
 */
#include "toolkit/widgets/menu_close_button.h"

#include <map>

#include "engine/scene/object.h"
#include "shared_state/glg.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_widget_behaviours.h"

namespace {

// Built on first use, so registration works even during static initialization.
std::map<std::string, std::function<void()>>& follow_ups() {
  static std::map<std::string, std::function<void()>> by_name;
  return by_name;
}

}  // namespace

void DefaultButtonClose::add_follow_up(const std::string& show, std::function<void()> open) {
  follow_ups()[show] = std::move(open);
}

// menu_button3 adds the DefaultMenuButton after this action, so the link is fetched here.
void DefaultButtonClose::start() {
  if (const auto* button = object().get<DefaultMenuButton>()) menu = button->menu;
}

void DefaultButtonClose::OnDown() {
  const DefaultMenu* frame = menu.get();
  if (!frame || frame->delete_) return;
  glg::delete_menu = true;
  l::menu_bg_off();
  if (auto it = follow_ups().find(show); it != follow_ups().end() && it->second) it->second();
}
