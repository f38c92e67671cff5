#include "menus/menu_openers.h"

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

// A corner button, a shortcut or a pot opens its menu only over the bare play screen: two quick
// presses never stack two menus. Hand-overs between menus go through l::create_menu directly.
template <class Menu>
void open_over_play_screen() {
  const engine::Object* container = l::menu_container();
  if (container && another_menu_left(*container, nullptr)) return;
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
