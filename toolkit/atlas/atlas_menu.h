#pragma once
// "menu.pak/menub", 2048 x 2048: dialog panels, button backgrounds and the small menu pictures.
// Each rectangle keeps the proportions of the widget that shows it (height / width):
// dialog 0.88, dialog_long 0.51, dialog_protect 0.914, dialog_ad 0.502, short buttons 0.421,
// long buttons 0.248, button_settings 0.75, ad 0.852, bg_dot 5/6, bg_mode 0.625,
// protect_button 0.95, checkboxes 0.75, palitra_sprite 2.1.
#include "toolkit/atlas/atlas_rect.h"

#define DOTS_A_MENU_PICTURES(picture)                           \
  /* Panels. */                                                 \
  picture(dialog, texels(side, 1026, 1148, 2048, 2048))         \
  picture(dialog_small, texels(side, 0, 1326, 1024, 2048))      \
  picture(dialog_long, texels(side, 0, 802, 1024, 1324))        \
  picture(dialog_protect, texels(side, 1026, 380, 1862, 1144))  \
  picture(dialog_ad, texels(side, 562, 568, 1024, 800))         \
  /* Button backgrounds. */                                     \
  picture(button_1_1, texels(side, 514, 192, 818, 320))         \
  picture(button_1_2, texels(side, 514, 62, 818, 190))          \
  picture(button_2_1, texels(side, 0, 193, 512, 320))           \
  picture(button_2_2, texels(side, 0, 64, 512, 191))            \
  picture(button_settings, texels(side, 564, 386, 804, 566))    \
  /* Small menu pictures. */                                    \
  picture(close, texels(side, 1706, 232, 1834, 360))            \
  picture(ad, texels(side, 0, 323, 560, 800))                   \
  picture(bg_dot, texels(side, 806, 386, 1022, 566))            \
  picture(bg_mode, texels(side, 1026, 196, 1314, 376))          \
  picture(pages_buttons_bg, texels(side, 1866, 380, 2046, 560)) \
  picture(protect_button, texels(side, 1316, 186, 1516, 376))   \
  picture(set_checked, texels(side, 1518, 256, 1678, 376))      \
  picture(set_empty, texels(side, 1518, 134, 1678, 254))        \
  picture(star, texels(side, 1838, 232, 1966, 360))             \
  /* Parts of the custom colour picker. */                      \
  picture(palitra_circle, texels(side, 1866, 573, 2046, 753))   \
  picture(palitra_sprite, texels(side, 1866, 765, 2046, 1144))  \
  picture(palitra_undo, texels(side, 1706, 100, 1834, 228))     \
  picture(palitra_digit, texels(side, 1838, 60, 2046, 147))     \
  /* Dots in the four colours. */                               \
  picture(dot1, texels(side, 1026, 2, 1154, 117))               \
  picture(dot2, texels(side, 1156, 2, 1284, 117))               \
  picture(dot3, texels(side, 1286, 2, 1414, 117))               \
  picture(dot4, texels(side, 1416, 2, 1544, 117))

struct a_menu {
  static constexpr int side = 2048;

  DOTS_ATLAS_PICTURES(DOTS_A_MENU_PICTURES)
};
#undef DOTS_A_MENU_PICTURES
