#pragma once
// What the settings menu and the arithmetic submenu share: the long dialog, a grid of option
// buttons in two centred rows, the close button in the top right corner, the HUD settings button
// playing while they are open and the rating check half a second after they have built.
#include <string>
#include <utility>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "menus/base_menu.h"
#include "menus/settings_button.h"

namespace menus {

// The grid's size factor and offsets: larger and lower in the compact layout.
struct GridLayout {
  float s = 1;     // size factor
  float dy = 0;    // the buttons' offset
  float addy = 0;  // the dialog's offset
};
GridLayout grid_layout();

// Position of button `num` (from 1) of `total` (5..10): the first half, rounded up, on top, each
// row centred. (0, 0) for any other number.
std::pair<float, float> grid_xy(int num, int total, const GridLayout& g);

// The dialog, then the button `name` of `type` standing for `mode` at (x, y), and the close button
// "r0b1" whose follow-up is `show`.
void grid_frame(engine::Object& menu, const GridLayout& g);
SettingsButton& grid_option(engine::Object& menu, SettingsButton::Type type, const GridLayout& g,
                            const std::string& name, std::pair<float, float> xy, int mode);
void grid_close(engine::Object& menu, const GridLayout& g, const std::string& show);

}  // namespace menus

// A menu with such a grid: every frame the HUD settings button plays, and once, half a second after
// building, the rating prompt takes over when it is due (and this build has one).
class SettingsGridMenu : public BaseMenu {
 public:
  static constexpr float rate_delay = 0.5f;

  engine::Handle<engine::Object> animate;  // the HUD settings button
  bool rate = true;
  float rate_timer = 0;
  menus::GridLayout grid;

  void MenuUpdate() override;
};
