/*
 * Takes its menu from the button component beside it at start, so a press that finds no live menu
 * frame does nothing at all.
 */
#include "menus/open_url_button.h"

#include "menus/links.h"
#include "shared_state/glg.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_widget_behaviours.h"

void OpenUrlButton::start() {
  if (const auto* b = object().get<DefaultMenuButton>()) menu = b->menu;
}

void OpenUrlButton::OnDown() {
  const DefaultMenu* frame = menu.get();
  if (!frame || frame->emerge || frame->delete_) return;
  if (forceprotect) {
    l::url_raw_open(url, false);
    return;
  }
  glg::delete_menu = true;
  l::menu_bg_off();
  l::url_protected_open(url, false);
}
