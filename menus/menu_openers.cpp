#include "menus/menu_openers.h"

#include <functional>

#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "menus/base_menu.h"
#include "menus/change_colors.h"
#include "menus/kids_protect.h"
#include "menus/pages_menu.h"
#include "menus/settings_menu.h"
#include "play_ui/play_menus.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_close_button.h"

namespace menus {
namespace {

// The menu asked for while the menus' pictures are still on their way (a browser starts the game
// before them): the last one asked for opens once they are there, and until then the host shows
// that they are coming. Never a menu without its pictures.
std::function<void()>& menu_waiting_for_pictures() {
  static std::function<void()> open;
  return open;
}

void open_once_pictures_arrived(engine::Scene& scene, std::function<void()> open) {
  const bool waiting_already = bool(menu_waiting_for_pictures());
  menu_waiting_for_pictures() = std::move(open);
  if (waiting_already) return;
  scene.start_task(nullptr, []() -> engine::Wait {
    if (engine::resources().later_pictures_coming()) return engine::Wait::frame();
    std::function<void()> open = std::move(menu_waiting_for_pictures());
    menu_waiting_for_pictures() = nullptr;
    open();
    return engine::Wait::done();
  });
}

// A corner button, a shortcut or a pot opens its menu only over the bare play screen: two quick
// presses never stack two menus. Hand-overs between menus go through l::create_menu directly.
template <class Menu>
void open_over_play_screen() {
  engine::Object* container = l::menu_container();
  if (container && another_menu_left(*container, nullptr)) return;
  if (container && engine::resources().later_pictures_coming()) {
    open_once_pictures_arrived(container->scene(), open_over_play_screen<Menu>);
    return;
  }
  l::create_menu<Menu>();
}

}  // namespace

void install() {
  play_ui::PlayMenus& menus = play_ui::play_menus();
  menus.pages = open_over_play_screen<PagesMenu>;
  menus.colour_picker = open_over_play_screen<ChangeColors>;
  menus.settings = open_over_play_screen<Settings>;
  menus.kids_protect = open_over_play_screen<KidsProtect>;
  DefaultButtonClose::add_follow_up("settings", [] { l::create_menu<Settings>(); });
  DefaultButtonClose::add_follow_up("pages", [] { l::create_menu<PagesMenu>(); });
}

}  // namespace menus
