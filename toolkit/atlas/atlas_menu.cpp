/*
 * Publishes the menu sheet's pictures as one listing that callers can walk without knowing the
 * member names. The table is built at compile time and the span points straight into it.
 */
#include "toolkit/atlas/atlas_menu.h"

std::span<const AtlasEntry> a_menu::entries() {
  // This list is kept by hand beside the header's macro, so a picture added there stays out of the
  // listing until it gets a row here. The span takes its length from the array, so no count needs
  // changing.
  static constexpr AtlasEntry list[] = {
      DOTS_ATLAS_ENTRY(a_menu, dialog),
      DOTS_ATLAS_ENTRY(a_menu, dialog_small),
      DOTS_ATLAS_ENTRY(a_menu, dialog_long),
      DOTS_ATLAS_ENTRY(a_menu, dialog_protect),
      DOTS_ATLAS_ENTRY(a_menu, dialog_ad),
      DOTS_ATLAS_ENTRY(a_menu, button_1_1),
      DOTS_ATLAS_ENTRY(a_menu, button_1_2),
      DOTS_ATLAS_ENTRY(a_menu, button_2_1),
      DOTS_ATLAS_ENTRY(a_menu, button_2_2),
      DOTS_ATLAS_ENTRY(a_menu, button_settings),
      DOTS_ATLAS_ENTRY(a_menu, close),
      DOTS_ATLAS_ENTRY(a_menu, ad),
      DOTS_ATLAS_ENTRY(a_menu, bg_dot),
      DOTS_ATLAS_ENTRY(a_menu, bg_mode),
      DOTS_ATLAS_ENTRY(a_menu, pages_buttons_bg),
      DOTS_ATLAS_ENTRY(a_menu, protect_button),
      DOTS_ATLAS_ENTRY(a_menu, set_checked),
      DOTS_ATLAS_ENTRY(a_menu, set_empty),
      DOTS_ATLAS_ENTRY(a_menu, star),
      DOTS_ATLAS_ENTRY(a_menu, palitra_circle),
      DOTS_ATLAS_ENTRY(a_menu, palitra_sprite),
      DOTS_ATLAS_ENTRY(a_menu, palitra_undo),
      DOTS_ATLAS_ENTRY(a_menu, palitra_digit),
      DOTS_ATLAS_ENTRY(a_menu, dot1),
      DOTS_ATLAS_ENTRY(a_menu, dot2),
      DOTS_ATLAS_ENTRY(a_menu, dot3),
      DOTS_ATLAS_ENTRY(a_menu, dot4),
  };
  return list;
}
