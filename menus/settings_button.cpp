#include "menus/settings_button.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "menus/pot_colours.h"
#include "puzzle/page_loader.h"
#include "shared_state/app_cache.h"
#include "shared_state/appg_state.h"
#include "toolkit/atlas/atlas_pages.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_widget_behaviours.h"

namespace {

// The play-mode and dot-style pictures, in units of the button's height.
constexpr float choice_picture = 0.867f;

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
  return table[std::size_t(std::clamp(index, 0, int(N) - 1))];
}

const AtlasRect& mode_picture(const Config& cfg) { return *pick(mode_pictures, cfg.mode() - 1); }
const AtlasRect& dot_picture(const Config& cfg) { return *pick(pick(dot_pictures, cfg.dot_color()), cfg.dot_shape()); }

}  // namespace

void SettingsButton::start() {
  if (const auto* b = object().get<DefaultMenuButton>()) menu = b->menu;
  lay_picture();
}

void SettingsButton::lay_picture() {
  const Config* cfg = appg_state::cfg.get();
  if (!cfg || (type != Type::MenuMode && type != Type::MenuDot)) return;
  engine::Object& picture =
      l::menu_sprite3(object(), app_cache::mat_pages, choice_picture, choice_picture, 0, 0, 0, true, true);
  l::uv_qremap(picture, type == Type::MenuMode ? mode_picture(*cfg) : dot_picture(*cfg));
  fg = picture.handle();
}

bool SettingsButton::closing() const {
  const DefaultMenu* frame = menu.get();
  return frame && frame->delete_;
}

void SettingsButton::update() {
  if (type != Type::GoPage) return;
  pulse();
  if (appg_state::cfg && mode == appg_state::cfg->get_page()) OnOver();
}

void SettingsButton::pulse() {
  engine::Object* picture = fg.get();
  if (!page_effect || closing() || !picture) return;
  timer += engine::time().delta_time * timer_speed;
  engine::Color c = color;
  c.a = std::clamp(color.a + std::sin(timer) * amp, 0.0f, 1.0f);
  if (timer > std::numbers::pi_v<float>) {
    page_effect = false;
    c = color;
  }
  l::chMeshColor(*picture, c);
  timer_speed = rest_pulse_speed;
}

// A bright thumbnail dims towards transparent and back, a faint one brightens towards opaque.
void SettingsButton::OnOver() {
  engine::Object* picture = fg.get();
  if (type != Type::GoPage || !picture) return;
  timer_speed = hover_pulse_speed;
  if (page_effect) return;
  page_effect = true;
  timer = 0;
  color = l::getMeshColor(*picture);
  amp = color.a >= 0.5f ? -color.a : 1 - color.a;
}

// The thumbnails of one menu share their lock: the first page chosen is the one that opens.
bool SettingsButton::page_chosen() const {
  const engine::Object* menu_root = object().parent();
  if (!menu_root) return locking;
  for (const auto& sibling : menu_root->children())
    if (const auto* b = sibling->get<SettingsButton>(); b && b->type == Type::GoPage && b->locking) return true;
  return false;
}

void SettingsButton::OnDown() {
  // A thumbnail counts even while the menu opens or closes, but only once.
  if (type == Type::GoPage) {
    if (page_chosen()) return;
    locking = true;
    glg::delete_menu = true;
    if (PageLoader* loader = appg_state::page.get()) loader->load(mode);
    return;
  }
  if (closing()) return;
  switch (type) {
    case Type::MenuMode:
      engine::log_line("the play-mode menu is not in this build yet");
      return;
    case Type::MenuDot:
      engine::log_line("the dot-style menu is not in this build yet");
      return;
    case Type::PalitraUndo:
      menus::undo_custom_colours();
      glg::delete_menu = true;
      l::menu_bg_off();
      return;
    case Type::GoPage:
      return;
  }
}
