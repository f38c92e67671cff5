/*
 * Builds the option grid shared by the menus that derive from SettingsGridMenu, and runs their
 * per-frame step. A menu takes a GridLayout from grid_layout first and passes that same one to the
 * frame, option and close functions, so that the dialog and its buttons scale together. MenuUpdate
 * plays the HUD button and, after a delay, makes a single check whether the rating prompt should
 * take over.
 */
#include "menus/settings_grid.h"

#include <array>
#include <vector>

#include "engine/core/time.h"
#include "lifecycle/app.h"
#include "menus/menu_fit.h"
#include "menus/menu_handovers.h"
#include "menus/rate_menu.h"
#include "shared_state/glg.h"
#include "switches/setgg.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_close_button.h"

namespace menus {
namespace {

constexpr GridLayout normal_layout{1, 0, 0}, compact_layout{1.13f, 0.3f, 0.6f};
// The dialog's offset from the menu's middle.
constexpr float dialog_x = 0.11765f, dialog_y = 1.612385f;
// The rows' heights over dy, in units of the size factor.
constexpr float top_row_y = 2.396f, bottom_row_y = -0.2f;
// An option button: width, height ratio, depth, hover growth and resting alpha.
constexpr float option_w = 4 * 1.07f * 0.75f, option_ratio = 0.6953096f / 0.92807335f, depth = -0.2f,
                option_hover = 1.05f, rest_alpha = 0.75f;
// The close button: size, place (over dy), hover growth.
constexpr float close_size = 1.3f, close_x = 5.41f, close_y = 4.3f, close_hover = 1.1f;

// One grid for one number of buttons, with the column centres before scaling. The two rows
// together must hold `total` entries, because grid_xy splits the numbers by the top row's length
// and indexes the rest into the bottom one.
struct RowsOf {
  int total;
  std::vector<float> top, bottom;
};
const std::array<RowsOf, 6> grids = {{
    {5, {-3.75f, 0, 3.75f}, {-1.875f, 1.875f}},
    {6, {-3.75f, 0, 3.75f}, {-3.75f, 0, 3.75f}},
    {7, {-5.625f, -1.875f, 1.875f, 5.625f}, {-3.75f, 0, 3.75f}},
    {8, {-5.625f, -1.875f, 1.875f, 5.625f}, {-5.625f, -1.875f, 1.875f, 5.625f}},
    {9, {-6.75f, -3.375f, 0, 3.375f, 6.75f}, {-5.0625f, -1.6875f, 1.6875f, 5.0625f}},
    {10, {-6.75f, -3.375f, 0, 3.375f, 6.75f}, {-6.75f, -3.375f, 0, 3.375f, 6.75f}},
}};

}  // namespace

GridLayout grid_layout() {
  const Config* cfg = appg_state::cfg.get();
  GridLayout g = cfg && cfg->small() ? compact_layout : normal_layout;
  // The fit is measured on the dialog at its chosen size and then multiplied in, so the compact
  // layout ends at 1.13 times the fit. The offsets dy and addy are left as they were.
  g.s *= menu_fit(glg::def::dialog_long::xs * g.s, glg::def::dialog_long::ys * g.s);
  return g;
}

std::pair<float, float> grid_xy(int num, int total, const GridLayout& g) {
  for (const RowsOf& rows : grids) {
    if (rows.total != total) continue;
    const int top = int(rows.top.size());
    // With 7 buttons the top row holds 4: number 4 takes top[3], x = 5.625, and number 5 takes
    // bottom[5 - 4 - 1] = bottom[0], x = -3.75, both times the size factor.
    if (num >= 1 && num <= top) return {g.s * rows.top[std::size_t(num - 1)], (g.dy + top_row_y) * g.s};
    if (num > top && num <= total) return {g.s * rows.bottom[std::size_t(num - top - 1)], (g.dy + bottom_row_y) * g.s};
  }
  return {0, 0};
}

void grid_frame(engine::Object& menu, const GridLayout& g) {
  l::uv_qremap(l::menu_bg2(menu, app::mat_menu, glg::def::dialog_long::xs * g.s, glg::def::dialog_long::ys * g.s,
                           dialog_x, g.addy + dialog_y, false),
               a_menu::dialog_long);
}

SettingsButton& grid_option(engine::Object& menu, SettingsButton::Type type, const GridLayout& g,
                            const std::string& name, std::pair<float, float> xy, int mode) {
  // The width is 4 x 1.07 x 0.75 = 3.21 before scaling, slightly under the narrowest column step
  // of 3.375 used for 9 and 10 buttons. Check that step before making the buttons wider.
  const float w = g.s * option_w;
  engine::Object& button = l::menu_button3<SettingsButton>(menu, name, w, w * option_ratio, app::mat_menu2, xy.first,
                                                            depth, xy.second, option_hover, rest_alpha);
  l::uv_qremap(button, a_menu::button_settings);
  auto& behaviour = *button.get<SettingsButton>();
  behaviour.type = type;
  behaviour.s = g.s;
  behaviour.mode = mode;
  return behaviour;
}

void grid_close(engine::Object& menu, const GridLayout& g, const std::string& show) {
  engine::Object& close = l::menu_button3<DefaultButtonClose>(menu, "r0b1", close_size * g.s, close_size * g.s,
                                                              app::mat_menu2, close_x * g.s, depth,
                                                              g.s * (g.dy + close_y), close_hover, rest_alpha);
  l::uv_qremap(close, a_menu::close);
  close.get<DefaultButtonClose>()->show = show;
}

}  // namespace menus

void SettingsGridMenu::MenuUpdate() {
  menus::animate_hud_button(animate, object(), "settings-button");
  // The timer advances only once the menu is built, so the delay does not run out while it is
  // still being created. The HUD button above plays regardless.
  if (!created || !rate) return;
  rate_timer += engine::time().delta_time;
  if (rate_timer <= rate_delay) return;
  // Cleared before the conditions below are tested, so a menu that finds no rating due does not
  // ask again while it stays open.
  rate = false;
  Config* cfg = appg_state::cfg.get();
  // Counts stored by an edition that rates do not make this one ask.
  if (!setgg::RATE() || !cfg || !cfg->rate_show()) return;
  glg::delete_menu = true;
  if (engine::Object* prompt = l::create_menu<Rate>()) {
    Rate& rate_prompt = *prompt->get<Rate>();
    // The arithmetic submenu inherits this step too, so a prompt raised from there also names the
    // settings menu as its follow-up, not the submenu.
    rate_prompt.show = "settings";
    rate_prompt.force_protect = true;
  }
  cfg->rate_save();
}
