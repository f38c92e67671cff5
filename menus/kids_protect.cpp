/*
 * Runs one attempt of the gate per menu object. MenuUpdate first notes which menu was on screen,
 * MenuCreate then draws the digits and the keypad, and each key press compares its number with
 * expected() and calls right_digit or wrong_digit. Both outcomes close the gate through
 * glg::delete_menu. A retry is a new KidsProtect object, so the attempt number travels through
 * glg::kids_protect_attempt and the earlier menu's name is copied across.
 */
#include "menus/kids_protect.h"

#include "engine/scene/scene.h"
#include "lifecycle/app.h"
#include "menus/kids_protect_num.h"
#include "menus/links.h"
#include "menus/menu_fit.h"
#include "menus/menu_handovers.h"
#include "shared_state/glg.h"
#include "storage/share_config.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/loc.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_close_button.h"

namespace {

constexpr float normal_size = 1, compact_size = 1.3f;
constexpr float dialog_w = 12.187464f, dialog_h = 11.134189f;
// Texts: height, scale; they keep within this share of the dialog's width.
constexpr float heading_y = 3.51f, heading_scale = 1.05f, instruction_y = 2.67f, instruction_scale = 0.79f,
                digits_y = 1.64f, digits_scale = 1.75f, text_share = 0.86f;
// The close button beside the digits.
constexpr float close_x = 5.14f, close_y = 1.64f, depth = -0.2f, hover = 1.1f, rest_alpha = 0.75f;
// The keypad: key width, its height ratio, the pitch across and down, the middle row's height.
constexpr float key_w = 1.6f, key_ratio = 0.9474f, key_spread = 1.06f, keypad_middle_y = -1.77f;
constexpr float key_label_scale = 1.3f;
constexpr engine::Color key_label{0.1647f, 0.1647f, 0.1647f, 1};
// The one right-to-left language slot.
constexpr int right_to_left_slot = 9;

}  // namespace

std::string KidsProtect::digit_line(int slot, int a, int b, int c) {
  const auto word = [slot](int d) { return std::string(loc::kids_protect::number_word(slot, d)); };
  if (slot == right_to_left_slot) return word(c) + "  " + word(b) + "  " + word(a);
  return word(a) + "," + word(b) + "," + word(c);
}

// The final 0 matches no key, since the keypad runs from 1 to 9.
int KidsProtect::expected() const {
  switch (pos) {
    case 1: return num1;
    case 2: return num2;
    case 3: return num3;
    default: return 0;
  }
}

// BaseMenu::update calls this before MenuCreate, even while another menu is still up, so the first
// frame can see the menu that the gate replaces. When none is found, prev_menu keeps the name that
// wrong_digit handed to a retry.
void KidsProtect::MenuUpdate() {
  if (looked_for_previous) return;
  looked_for_previous = true;
  for (const char* name : returning_menus)
    if (object().scene().find(name)) prev_menu = name;
}

void KidsProtect::MenuCreate() {
  // Taken once and put back to 1, so that a gate opened later for another action starts at its
  // first attempt; only wrong_digit raises it, for its successor.
  step = glg::kids_protect_attempt;
  glg::kids_protect_attempt = 1;
  const Config* cfg = appg_state::cfg.get();
  const float base = cfg && cfg->small() ? compact_size : normal_size;
  const float s = base * menus::menu_fit(dialog_w * base, dialog_h * base);
  engine::Object& menu = object();
  l::uv_qremap(l::menu_bg2(menu, app::mat_menu, dialog_w * s, dialog_h * s, 0, 0, true), a_menu::dialog_protect);

  const float text_width = dialog_w * s * text_share;
  l::menu_text2_within(menu, std::string(loc::text(loc::kids_protect::text1)), 0, heading_y * s, heading_scale * s,
                       text_width, glg::def::redfg, glg::def::redbg);
  l::menu_text2_within(menu, std::string(loc::text(loc::kids_protect::text2)), 0, instruction_y * s,
                       instruction_scale * s, text_width, glg::def::redfg, glg::def::redbg);

  // The three digits have to differ, because a key ignores a second press: with 4, 4, 7 the second
  // 4 could not be entered.
  num1 = glg::GET_KIDS_PROTECT(3);
  num2 = glg::GET_KIDS_PROTECT(2);
  num3 = glg::GET_KIDS_PROTECT(1);
  // The digits' line leaves the close button its room on the right.
  const float digits_width = 2 * (close_x - 1) * s;
  // Half the allowed width is 5.14 - 1 = 4.14 times s, while the close button's left edge is at
  // 5.14 - 0.5 = 4.64 times s.
  l::menu_text2_within(menu, digit_line(ShareConfig::lang(), num1, num2, num3), 0, digits_y * s, digits_scale * s,
                       digits_width, glg::def::fg, glg::def::bg);

  engine::Object& close =
      l::menu_button3<DefaultButtonClose>(menu, "mclose", s, s, app::mat_menu2, close_x * s, depth, close_y * s,
                                          hover, rest_alpha);
  l::uv_qremap(close, a_menu::close);
  close.get<DefaultButtonClose>()->show = "none";

  // c is the step across, f the step down and e the middle row's height. At s = 1 they are about
  // 1.70, 1.61 and -1.77, so key 1 (row 0, column 0) lands at (-1.70, -0.16) and key 6 (row 1,
  // column 2) at (1.70, -1.77).
  const float c = key_w * s * key_spread, f = key_w * s * key_ratio * key_spread, e = keypad_middle_y * s;
  for (int digit = 1; digit <= 9; ++digit) {
    const int row = (digit - 1) / 3, column = (digit - 1) % 3;
    const std::string label = std::to_string(digit);
    create_button("mnum" + label, label, digit, float(column - 1) * c, e + f * float(1 - row), s);
  }
}

void KidsProtect::create_button(const std::string& bname, const std::string& name, int num, float x, float y,
                                float s) {
  engine::Object& key = l::menu_button3<KidsProtectNum>(object(), bname, key_w * s, key_w * s * key_ratio,
                                                         app::mat_menu2, x, depth, y, hover, rest_alpha);
  l::uv_qremap(key, a_menu::protect_button);
  l::menu_text2(key, name, 0, 0, key_label_scale * s, key_label, key_label, true);
  // The press is judged by num; the label is only what the key shows.
  key.get<KidsProtectNum>()->num = num;
}

// The third right digit takes pos from 3 to 4, past digits. The close request then goes out
// together with the action, so a settings menu opened by it builds once this gate has gone.
void KidsProtect::right_digit() {
  ++pos;
  if (pos <= digits) return;
  glg::delete_menu = true;
  run_pending_action();
}

// The link opens raw because the gate has just been passed; the protected call would put up
// another gate.
void KidsProtect::run_pending_action() {
  if (glg::url == "settings") menus::hand_over("Settings");
  else l::url_raw_open(glg::url, glg::url_rate);
}

// With three attempts, steps 1 and 2 create a successor numbered 2 and 3, and step 3 gives up. The
// successor reads the number only when it builds, after this gate has gone.
void KidsProtect::wrong_digit() {
  glg::delete_menu = true;
  if (step < attempts) {
    glg::kids_protect_attempt = step + 1;
    if (engine::Object* next = l::create_menu<KidsProtect>()) next->get<KidsProtect>()->prev_menu = prev_menu;
    return;
  }
  give_up();
}

// After the last attempt the menu from before comes back; the pages menu and the bare play screen
// stay closed.
void KidsProtect::give_up() {
  if (prev_menu == "AdMenu" || prev_menu == "Settings" || prev_menu == "Rate") menus::hand_over(prev_menu);
}
