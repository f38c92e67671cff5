/*
 * A press hands over from the current menu to an AdMenu, passing the family through glg::admenu,
 * which AdMenu reads while building, and the gate flag directly.
 */
#include "promo/create_ad_menu.h"

#include "promo/ad_menu.h"
#include "shared_state/glg.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_widget_behaviours.h"

void CreateAdMenu::start() {
  if (const auto* b = object().get<DefaultMenuButton>()) menu = b->menu;
}

void CreateAdMenu::OnDown() {
  const DefaultMenu* frame = menu.get();
  if (!frame || frame->emerge || frame->delete_) return;
  glg::delete_menu = true;
  glg::admenu = num;
  if (engine::Object* next = l::create_menu<AdMenu>()) next->get<AdMenu>()->forceprotect = forceprotect;
}
