/*
 * One behaviour serves the buttons of several menus: `type` decides both the picture and what a
 * press does. start() fetches the menu frame and lays the picture that picture_now() chooses from
 * the config; when a setting changes and the menu stays open, show_picture() chooses again and
 * remaps the same sprite. Thumbnails (GoPage) go their own way: update() pulses their overlay, and
 * a press passes a lock shared with their siblings. The menu's builder has to set type, mode and s
 * before start() runs, because the first picture depends on them.
 */
#include "menus/settings_button.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "menus/links.h"
#include "menus/menu_handovers.h"
#include "menus/pot_colours.h"
#include "menus/settings_icons.h"
#include "puzzle/math.h"
#include "puzzle/page_loader.h"
#include "shared_state/app_cache.h"
#include "shared_state/appg_state.h"
#include "toolkit/atlas/atlas_pages.h"
#include "toolkit/atlas/atlas_settings.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_widget_behaviours.h"

namespace {

// The play-mode and dot-style pictures, in units of the button's height; a setting's picture per
// unit of the button's size factor, and its height ratio.
constexpr float choice_picture = 0.867f, setting_picture = 1.02f, setting_ratio = 0.6953096f / 0.92807335f;
// The page loader's number for the page on screen.
constexpr int reload_current_page = -1;
// The play mode of the sums, which the small children do not get.
constexpr int arithmetic_mode = 6;

// The operation of an arithmetic button's place 1..8: the additions and the multiplication on
// the top row, the subtractions and the division below.
constexpr Math::Mode operations_by_place[] = {Math::Mode::Plus10,  Math::Mode::Plus20,  Math::Mode::Plus99,
                                              Math::Mode::Multiplication, Math::Mode::Minus10, Math::Mode::Minus20,
                                              Math::Mode::Minus99, Math::Mode::Division};
// Places count from 1 and are clamped to the table: place 4 reads index 3, Multiplication, while 0
// gives Plus10 and 9 gives Division.
int math_operation(int place) {
  return int(operations_by_place[std::size_t(std::clamp(place, 1, int(std::size(operations_by_place))) - 1)]);
}

constexpr const AtlasRect* mode_pictures[] = {&a_pages::mode1, &a_pages::mode2, &a_pages::mode3,
                                              &a_pages::mode4, &a_pages::mode5, &a_pages::mode6};
// A dot colour's row of its shapes.
constexpr const AtlasRect* dot_pictures[][4] = {
    {&a_pages::color1shape1, &a_pages::color1shape2, &a_pages::color1shape3, &a_pages::color1shape4},
    {&a_pages::color2shape1, &a_pages::color2shape2, &a_pages::color2shape3, &a_pages::color2shape4},
    {&a_pages::color3shape1, &a_pages::color3shape2, &a_pages::color3shape3, &a_pages::color3shape4},
    {&a_pages::color4shape1, &a_pages::color4shape2, &a_pages::color4shape3, &a_pages::color4shape4},
    {&a_pages::color5shape1, &a_pages::color5shape2, &a_pages::color5shape3, &a_pages::color5shape4},
};

template <class T, std::size_t N>
const T& pick(const T (&table)[N], int index) {
  // An index outside the table takes the nearest end, so an unexpected stored setting cannot read
  // past it: index 9 in a table of six reads entry 5.
  return table[std::size_t(std::clamp(index, 0, int(N) - 1))];
}

// Modes count from 1, so mode 3 reads index 2. Dot colours and shapes count from 0 and are used as
// they are.
const AtlasRect& mode_picture(const Config& cfg) { return *pick(mode_pictures, cfg.mode() - 1); }
const AtlasRect& dot_picture(const Config& cfg) { return *pick(pick(dot_pictures, cfg.dot_color()), cfg.dot_shape()); }

}  // namespace

void SettingsButton::start() {
  if (const auto* b = object().get<DefaultMenuButton>()) menu = b->menu;
  lay_picture();
}

// Null means there is nothing for this class to lay: either no config, or a type without a case
// here, such as GoPage.
const AtlasRect* SettingsButton::picture_now() const {
  const Config* cfg = appg_state::cfg.get();
  if (!cfg) return nullptr;
  switch (type) {
    case Type::Music: return &menus::settings_picture(cfg->tex_music());
    case Type::Sound: return &menus::settings_picture(cfg->tex_sound());
    case Type::Rate: return &a_settings::rate;
    case Type::About: return &a_settings::about;
    case Type::Advert: return cfg->show_ad() ? &a_settings::advert_off : &a_settings::advert_on;
    // Shows the group a press would switch to, not the present one.
    case Type::Ages: return cfg->small_kids() == 1 ? &a_settings::ages_big : &a_settings::ages_small;
    case Type::Difficulty: return &menus::settings_picture(cfg->tex_difficulty());
    case Type::Hint: return &menus::settings_picture(cfg->tex_hint());
    case Type::Math: return &a_settings::math;
    case Type::MathMenu: return &Math::get_tex(math_operation(mode));
    case Type::MenuMode: return &mode_picture(*cfg);
    case Type::MenuDot: return &dot_picture(*cfg);
    default: return nullptr;
  }
}

void SettingsButton::lay_picture() {
  const AtlasRect* rect = picture_now();
  // Thumbnails have to leave here: PagesMenu has already put their coloured overlay in fg, and a
  // new sprite would take its place.
  if (!rect) return;
  const bool choice = type == Type::MenuMode || type == Type::MenuDot;
  const engine::MaterialPtr& material =
      choice ? app_cache::mat_pages : type == Type::MathMenu ? app_cache::mat_math : app_cache::mat_settings;
  // A choice picture is measured in the button's own height and needs no s. A setting's picture
  // grows with s: at s = 1 it is 1.02 wide and about 0.76 high.
  const float w = choice ? choice_picture : setting_picture * s, h = choice ? choice_picture : w * setting_ratio;
  engine::Object& picture = l::menu_sprite3(object(), material, w, h, 0, 0, 0, true, true);
  l::uv_qremap(picture, *rect);
  fg = picture.handle();
}

void SettingsButton::show_picture() {
  engine::Object* picture = fg.get();
  const AtlasRect* rect = picture_now();
  if (picture && rect) l::uv_qremap(*picture, *rect);
}

bool SettingsButton::closing() const {
  const DefaultMenu* frame = menu.get();
  return frame && frame->delete_;
}

void SettingsButton::update() {
  // A press on an operation does not refresh its picture, so this redraw in each update is what
  // shows the toggle.
  if (type == Type::MathMenu) show_picture();
  if (type != Type::GoPage) return;
  pulse();
  // The page on screen counts as hovered in each update, so its thumbnail starts a new pulse as
  // soon as one ends. Coming after pulse(), this also sets the hover speed again for the next
  // step.
  if (appg_state::cfg && mode == appg_state::cfg->get_page()) OnOver();
}

void SettingsButton::pulse() {
  engine::Object* picture = fg.get();
  if (!page_effect || closing() || !picture) return;
  timer += engine::time().delta_time * timer_speed;
  engine::Color c = color;
  // Half a sine wave, from 0 to pi, makes one pulse: the alpha moves by the full amp at the middle
  // and is back at its start at the end.
  c.a = std::clamp(color.a + std::sin(timer) * amp, 0.0f, 1.0f);
  if (timer > std::numbers::pi_v<float>) {
    page_effect = false;
    // The last step overshoots pi, so the starting colour is put back exactly. The next pulse
    // takes its base from the picture, and small errors would otherwise add up.
    c = color;
  }
  l::chMeshColor(*picture, c);
  // The hover speed lasts for one step unless OnOver asks for it again, so a pulse the pointer has
  // left runs out at the resting speed.
  timer_speed = rest_pulse_speed;
}

// A bright thumbnail dims towards transparent and back, a faint one brightens towards opaque.
void SettingsButton::OnOver() {
  engine::Object* picture = fg.get();
  if (type != Type::GoPage || !picture) return;
  timer_speed = hover_pulse_speed;
  // A hover during a pulse may only change its speed: reading the colour now would take a
  // half-faded alpha as the new base.
  if (page_effect) return;
  page_effect = true;
  timer = 0;
  color = l::getMeshColor(*picture);
  // An alpha of 0.75 gives -0.75 and dips to 0; 0.4 gives 0.6 and rises to 1.
  amp = color.a >= 0.5f ? -color.a : 1 - color.a;
}

// The thumbnails of one menu share their lock: the first page chosen is the one that opens.
bool SettingsButton::page_chosen() const {
  const engine::Object* menu_root = object().parent();
  // Without a parent there are no siblings to ask, so only this button's own lock counts.
  if (!menu_root) return locking;
  for (const auto& sibling : menu_root->children())
    if (const auto* b = sibling->get<SettingsButton>(); b && b->type == Type::GoPage && b->locking) return true;
  return false;
}

void SettingsButton::OnDown() {
  // A thumbnail counts even while the menu opens or closes, but only once.
  if (type == Type::GoPage) {
    if (page_chosen()) return;
    // Set before the load and not cleared by any method here, so further presses in this menu are
    // turned away.
    locking = true;
    glg::delete_menu = true;
    if (PageLoader* loader = appg_state::page.get()) loader->load(mode);
    return;
  }
  if (closing()) return;
  press_setting();
}

// Every choice but a thumbnail: ignored once the menu closes.
void SettingsButton::press_setting() {
  Config* cfg = appg_state::cfg.get();
  PageLoader* loader = appg_state::page.get();
  const auto reload = [loader] {
    // Without a page loader the setting still changes; only the redraw of the page is left out.
    if (loader) loader->load(reload_current_page);
  };
  const auto close = [] {
    glg::delete_menu = true;
    l::menu_bg_off();
  };
  // A menu this build does not have yet is logged and this one stays.
  const auto hand_over = [&close](const char* next) {
    if (menus::hand_over(next)) close();
  };
  switch (type) {
    case Type::MenuDot: hand_over("SettingsDot"); return;
    case Type::MenuMode: hand_over("SettingsMode"); return;
    case Type::Math: hand_over("SettingsMath"); return;
    case Type::About: hand_over("About"); return;
    case Type::PalitraUndo:
      menus::undo_custom_colours();
      close();
      return;
    case Type::GoPage: return;
    default: break;
  }
  // The choices above work without a config. Those below are ignored when there is none, the two
  // links included.
  if (!cfg) return;
  switch (type) {
    case Type::Top:
      // Choosing the mode already in use only closes the menu, and the page is not loaded again.
      if (cfg->mode() != mode) {
        cfg->mode(mode);
        reload();
      }
      close();
      return;
    case Type::DotColor:
      cfg->dot_color(mode);
      reload();
      close();
      return;
    case Type::DotShape:
      cfg->dot_shape(mode);
      reload();
      close();
      return;
    case Type::MathMenu:
      Math::toggle_settings(math_operation(mode));
      // The operations matter to the page on screen only in the mode of the sums. The menu stays
      // open, so several can be toggled in a row.
      if (cfg->mode() == arithmetic_mode) reload();
      return;
    case Type::Difficulty:
      cfg->change_difficulty();
      reload();
      // Has to follow the change, because the picture is chosen from the config's new value.
      show_picture();
      return;
    case Type::Hint:
      cfg->change_hint();
      reload();
      show_picture();
      return;
    case Type::Music:
      cfg->change_music();
      show_picture();
      return;
    case Type::Sound:
      cfg->change_sound();
      show_picture();
      return;
    case Type::Rate:
      l::url_raw_open(l::url_rate(), true);
      return;
    case Type::Privacy:
      // Only the rating link records a rating.
      l::url_raw_open(l::url_privacy(), false);
      return;
    case Type::Advert:
      cfg->change_ad();
      // Closes whether or not the hand-over succeeds, unlike hand_over above. The Settings menu
      // that follows is built from the changed config.
      close();
      menus::hand_over("Settings");
      return;
    case Type::Ages:
      if (cfg->small_kids() == 1) {
        cfg->small_kids(0);
      } else {
        cfg->small_kids(1);
        // Falls back to mode 1 before the reload, so the page is not loaded again with sums.
        // Switching back to the older group leaves the mode as it is.
        if (cfg->mode() == arithmetic_mode) cfg->mode(1);
      }
      reload();
      close();
      return;
    default:
      return;
  }
}
