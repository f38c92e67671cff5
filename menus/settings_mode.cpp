/*
 * Builds the play-mode menu: three modes on top and two or three below, depending on the
 * small-children switch. MenuCreate picks the rows and create_big_mode turns each entry into a
 * button of type Top with the picture from get_page_uv, while SettingsButton answers the press. A
 * missing profile counts as the switch being off and leaves every button unmarked.
 */
#include "menus/settings_mode.h"

#include <array>

#include "lifecycle/app.h"
#include "menus/ad_block.h"
#include "menus/choice_layout.h"
#include "menus/settings_button.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/atlas/atlas_modes.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_builders.h"

namespace {

using menus::ChoicePlace;
constexpr float top_y = 2.796f, bottom_y = -0.27999997f;
// The modes in their places; the arithmetic mode (6) only while the small-children switch is off.
constexpr std::array<ChoicePlace, 3> top_row = {{{"r1b1", 1, -4.85f, top_y}, {"r1b2", 4, 0, top_y},
                                               {"r1b3", 5, 4.85f, top_y}}};
// Two buttons stand at half the 4.85 step, which keeps the shorter row centred. "r2b2" is mode 3
// here but mode 6 in the full row, so a button's name does not tell its mode; `mode` does.
constexpr std::array<ChoicePlace, 2> small_kids_row = {{{"r2b1", 2, -2.425f, bottom_y}, {"r2b2", 3, 2.425f, bottom_y}}};
constexpr std::array<ChoicePlace, 3> bottom_row = {{{"r2b1", 2, -4.85f, bottom_y}, {"r2b2", 6, 0, bottom_y},
                                                  {"r2b3", 3, 4.85f, bottom_y}}};

// The button: width, height ratio, depth, hover growth; the picture on it (smaller when compact).
constexpr float button_w = 4.36145f * 1.07f, button_ratio = 0.625f, depth = -0.2f, hover = 1.05f;
constexpr float picture_normal = 1.485f, picture_compact = 1.314225f;

// Ordered by mode number, mode m at index m - 1, so a picture for a further mode belongs at the
// end.
constexpr const AtlasRect* mode_pictures[] = {&a_modes::mode1, &a_modes::mode2, &a_modes::mode3,
                                              &a_modes::mode4, &a_modes::mode5, &a_modes::mode6};

}  // namespace

const AtlasRect& SettingsMode::get_page_uv(int mode) {
  // Mode 6 reads index 5; 0 or 7 falls back to index 0. The upper bound follows the table's
  // length, so it needs no change when a picture is added.
  return *mode_pictures[mode >= 1 && mode <= int(std::size(mode_pictures)) ? mode - 1 : 0];
}

void SettingsMode::MenuCreate() {
  const menus::GridLayout g = menus::choice_layout();
  menus::grid_frame(object(), g);
  const Config* cfg = appg_state::cfg.get();
  for (const ChoicePlace& p : top_row) create_big_mode(p.name, p.x, p.y, p.value, g.s, g.dy);
  if (cfg && cfg->small_kids() != 0) {
    for (const ChoicePlace& p : small_kids_row) create_big_mode(p.name, p.x, p.y, p.value, g.s, g.dy);
  } else {
    for (const ChoicePlace& p : bottom_row) create_big_mode(p.name, p.x, p.y, p.value, g.s, g.dy);
  }
  // Reached without the gate: the block's links ask for it.
  menus::create_ad(object(), g.s, g.dy, false);
}

void SettingsMode::create_big_mode(const std::string& name, float posx, float posy, int mode, float s, float dy) {
  const float w = s * button_w;
  // The place is scaled first and dy added afterwards, as in the dot-style menu.
  engine::Object& button = l::menu_button3<SettingsButton>(object(), name, w, button_ratio * w, app::mat_menu4,
                                                            s * posx, depth, s * posy + dy, hover, 1);
  l::uv_qremap(button, a_menu::bg_mode);
  auto& behaviour = *button.get<SettingsButton>();
  behaviour.type = SettingsButton::Type::Top;
  behaviour.mode = mode;
  const Config* cfg = appg_state::cfg.get();
  // If the profile reports mode 6 while the small-children row is shown, no button matches and
  // none is marked.
  if (cfg && cfg->mode() == mode) menus::mark_current(button);
  // The compact picture is about 0.885 of the normal one (1.314225 / 1.485), while the button
  // under it is sized by s alone.
  const float p = s * (cfg && cfg->small() ? picture_compact : picture_normal);
  engine::Object& picture =
      l::menu_sprite3(button, app::mat_modes, p, button_ratio * p, 0, 0, 0, true, true);
  l::uv_qremap(picture, get_page_uv(mode));
}
