#include "menus/settings_math.h"

#include <string>

#include "menus/ad_block.h"

void SettingsMath::MenuCreate() {
  grid = menus::grid_layout();
  engine::Object& menu = object();
  menus::grid_frame(menu, grid);
  // Four to a row: the additions and the multiplication on top, the subtractions and the division
  // below; each button's `mode` is its place.
  constexpr int per_row = 4;
  for (int num = 1; num <= operations; ++num) {
    const std::string name = "r" + std::to_string((num - 1) / per_row + 1) + "b" + std::to_string((num - 1) % per_row + 1);
    menus::grid_option(menu, SettingsButton::Type::MathMenu, grid, name, menus::grid_xy(num, operations, grid), num);
  }
  menus::grid_close(menu, grid, "settings");
  menus::create_ad(menu, grid.s, grid.addy, true);
}
