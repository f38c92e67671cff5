#pragma once
// "menu.pak/menub", 2048 x 2048: dialog panels, button backgrounds and the small menu pictures.
// Each rectangle keeps the proportions of the widget that shows it (height / width):
// dialog 0.88, dialog_long 0.51, dialog_protect 0.914, dialog_ad 0.502, short buttons 0.421,
// long buttons 0.248, button_settings 0.75, ad 0.852, bg_dot 5/6, bg_mode 0.625,
// protect_button 0.95, checkboxes 0.75, palitra_sprite 2.1.
#include "toolkit/atlas/atlas_rect.h"

struct a_menu {
  static constexpr int side = 2048;

  static constexpr AtlasRect dialog = texels(side, 1026, 1148, 2048, 2048);
  static constexpr AtlasRect dialog_small = texels(side, 0, 1326, 1024, 2048);
  static constexpr AtlasRect dialog_long = texels(side, 0, 802, 1024, 1324);
  static constexpr AtlasRect dialog_protect = texels(side, 1026, 380, 1862, 1144);
  static constexpr AtlasRect dialog_ad = texels(side, 562, 568, 1024, 800);

  static constexpr AtlasRect button_1_1 = texels(side, 514, 192, 818, 320);
  static constexpr AtlasRect button_1_2 = texels(side, 514, 62, 818, 190);
  static constexpr AtlasRect button_2_1 = texels(side, 0, 193, 512, 320);
  static constexpr AtlasRect button_2_2 = texels(side, 0, 64, 512, 191);
  static constexpr AtlasRect button_settings = texels(side, 564, 386, 804, 566);

  static constexpr AtlasRect close = texels(side, 1706, 232, 1834, 360);
  static constexpr AtlasRect ad = texels(side, 0, 323, 560, 800);
  static constexpr AtlasRect bg_dot = texels(side, 806, 386, 1022, 566);
  static constexpr AtlasRect bg_mode = texels(side, 1026, 196, 1314, 376);
  static constexpr AtlasRect pages_buttons_bg = texels(side, 1866, 380, 2046, 560);
  static constexpr AtlasRect protect_button = texels(side, 1316, 186, 1516, 376);
  static constexpr AtlasRect set_checked = texels(side, 1518, 256, 1678, 376);
  static constexpr AtlasRect set_empty = texels(side, 1518, 134, 1678, 254);
  static constexpr AtlasRect star = texels(side, 1838, 232, 1966, 360);

  static constexpr AtlasRect palitra_circle = texels(side, 1866, 573, 2046, 753);
  static constexpr AtlasRect palitra_sprite = texels(side, 1866, 765, 2046, 1144);
  static constexpr AtlasRect palitra_undo = texels(side, 1706, 100, 1834, 228);
  static constexpr AtlasRect palitra_digit = texels(side, 1838, 60, 2046, 147);

  static constexpr AtlasRect dot1 = texels(side, 1026, 2, 1154, 117);
  static constexpr AtlasRect dot2 = texels(side, 1156, 2, 1284, 117);
  static constexpr AtlasRect dot3 = texels(side, 1286, 2, 1414, 117);
  static constexpr AtlasRect dot4 = texels(side, 1416, 2, 1544, 117);

  static std::span<const AtlasEntry> entries();
};
