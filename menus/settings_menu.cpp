#include "menus/settings_menu.h"

#include <string>
#include <vector>

#include "menus/ad_block.h"
#include "switches/setgg.h"

namespace {

using Type = SettingsButton::Type;

struct Option {
  Type type;
  const char* name;
};

// The buttons in their order: 7, one more with rating, one more with cross-promotion; their names
// keep the rows of the two layouts.
std::vector<Option> options() {
  if (setgg::AD()) {
    std::vector<Option> with_ad = {{Type::Ages, "r1b1"},  {Type::Difficulty, "r1b2"}, {Type::Hint, "r1b3"},
                                   {Type::Math, "r1b4"},  {Type::Music, "r1b5"},      {Type::Sound, "r2b1"},
                                   {Type::Advert, "r2b2"}};
    if (setgg::RATE()) with_ad.push_back({Type::Rate, "r2b3"});
    with_ad.push_back({Type::About, "r2b4"});
    return with_ad;
  }
  std::vector<Option> plain = {{Type::Ages, "r1b1"}, {Type::Difficulty, "r1b2"}, {Type::Hint, "r1b3"},
                               {Type::Math, "r1b4"}, {Type::Music, "r2b1"},      {Type::Sound, "r2b2"}};
  if (setgg::RATE()) plain.push_back({Type::Rate, "r2b3"});
  plain.push_back({Type::About, "r2b4"});
  return plain;
}

}  // namespace

void Settings::MenuCreate() {
  grid = menus::grid_layout();
  engine::Object& menu = object();
  menus::grid_frame(menu, grid);
  const std::vector<Option> buttons = options();
  const int total = int(buttons.size());
  for (int num = 1; num <= total; ++num) {
    const Option& o = buttons[std::size_t(num - 1)];
    menus::grid_option(menu, o.type, grid, o.name, menus::grid_xy(num, total, grid), 1);
  }
  menus::grid_close(menu, grid, "none");
  // Behind the gate already: the block's links open at once.
  menus::create_ad(menu, grid.s, grid.addy, true);
}
