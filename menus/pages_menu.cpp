#include "menus/pages_menu.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "lifecycle/app.h"
#include "lifecycle/assets_loader.h"
#include "menus/menu_fit.h"
#include "menus/menu_handovers.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/atlas/atlas_pages_c.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/menu_builders.h"

namespace {

// The menu's size factor, larger in the compact layout.
constexpr float normal_size = 1.25f, compact_size = 1.3f;
// The dialog, in units of the size factor.
constexpr float dialog_w = 15.970317f, dialog_h = 11.988763f;
// The side buttons: their column, the rows of the two, their size, depth and hover growth.
constexpr float side_x = 6.32f, mode_y = 4.15f, dot_y = 2.25f, side_size = 1.89f, side_depth = -0.2f,
                side_hover = 1.05f, side_alpha = 1;
// The thumbnails: width, proportions, the gap between them, and the grid's shift left to leave the
// side buttons room, in units of the size factor; the grid's middle row stands this high.
constexpr float thumb_w = 2.3f, thumb_ratio = 2.89f / 3.28f, thumb_gap = 0.04f, row_ratio = 3.61f / 4.09f,
                grid_shift = 0.56f, grid_middle_y = 0.14f;
constexpr int middle = 3;
// The play mode that colours without dots: it has no dot style to choose.
constexpr int colouring_only_mode = 3;

constexpr const AtlasRect* thumbnails[] = {
    &a_pages_c::p01, &a_pages_c::p02, &a_pages_c::p03, &a_pages_c::p04, &a_pages_c::p05,
    &a_pages_c::p06, &a_pages_c::p07, &a_pages_c::p08, &a_pages_c::p09, &a_pages_c::p10,
    &a_pages_c::p11, &a_pages_c::p12, &a_pages_c::p13, &a_pages_c::p14, &a_pages_c::p15,
    &a_pages_c::p16, &a_pages_c::p17, &a_pages_c::p18, &a_pages_c::p19, &a_pages_c::p20,
    &a_pages_c::p21, &a_pages_c::p22, &a_pages_c::p23, &a_pages_c::p24, &a_pages_c::p25,
};

// Overlay alpha by page state: never started, started, one to three regions, more.
constexpr float state_alpha[] = {0, 0.4f, 0.75f, 1};

engine::MaterialPtr thumbnail_material(bool coloured) {
  const AssetsLoader* res = appg_state::res.get();
  if (!res) return nullptr;
  return coloured ? res->mat_pages : res->mat_pagesw;
}

}  // namespace

const AtlasRect& PagesMenu::get_uv(int num, int) {
  return *thumbnails[std::size_t(num >= 1 && num < int(std::size(thumbnails)) ? num - 1 : std::size(thumbnails) - 1)];
}

float PagesMenu::overlay_alpha(int page_state) {
  return state_alpha[std::size_t(std::clamp(page_state, 0, int(std::size(state_alpha)) - 1))];
}

std::string PagesMenu::thumbnail_name(int page) {
  return "r" + std::to_string((page - 1) / columns + 1) + "b" + std::to_string((page - 1) % columns + 1);
}

void PagesMenu::MenuCreate() {
  const Config* cfg = appg_state::cfg.get();
  const float base = cfg && cfg->small() ? compact_size : normal_size;
  const float b = base * menus::menu_fit(dialog_w * base, dialog_h * base);
  engine::Object& menu = object();
  l::uv_qremap(l::menu_bg2(menu, app::mat_menu, dialog_w * b, dialog_h * b, 0, 0, false), a_menu::dialog_small);

  create_mode(0, SettingsButton::Type::MenuMode, b, "r1b6", side_x * b, app::mat_menu2, nullptr, 0, mode_y * b);
  if (!cfg || cfg->mode() != colouring_only_mode)
    create_mode(0, SettingsButton::Type::MenuDot, b, "r2b6", side_x * b, app::mat_menu2, nullptr, 0, dot_y * b);

  const float w = thumb_w * b, row_pitch = b * (thumb_gap + thumb_w * row_ratio);
  for (int row = 1; row <= rows; ++row) {
    for (int column = columns; column >= 1; --column) {
      const int page = (row - 1) * columns + column;
      const float x = float(column - middle) * (thumb_w + thumb_gap) * b - grid_shift * b;
      const float y = grid_middle_y * b + float(middle - row) * row_pitch;
      make_sp(thumbnail_name(page), w, x, y, page);
    }
  }
}

void PagesMenu::create_mode(int, SettingsButton::Type type, float s, const std::string& name, float x_pos,
                            const engine::MaterialPtr& mset, const engine::MaterialPtr&, int mode, float nz) {
  const float size = side_size * s;
  engine::Object& button = l::menu_button3<SettingsButton>(object(), name, size, size, mset, x_pos, side_depth, nz,
                                                            side_hover, side_alpha);
  l::uv_qremap(button, a_menu::pages_buttons_bg);
  auto* behaviour = button.get<SettingsButton>();
  behaviour->type = type;
  behaviour->s = s;
  behaviour->mode = mode;
}

void PagesMenu::make_sp(const std::string& name, float size, float x, float y, int page) {
  const float h = size * thumb_ratio;
  engine::Object& button =
      l::menu_button3<SettingsButton>(object(), name, size, h, thumbnail_material(false), x, 0, y, 1, 1);
  l::uv_qremap(button, get_uv(page));
  auto* behaviour = button.get<SettingsButton>();
  behaviour->type = SettingsButton::Type::GoPage;
  behaviour->mode = page;

  engine::Object& overlay = l::menu_sprite2(button, thumbnail_material(true), size / h, 1, 0, 0, 0, true, true);
  l::uv_qremap(overlay, get_uv(page));
  const Config* cfg = appg_state::cfg.get();
  l::chMeshColor(overlay, {1, 1, 1, overlay_alpha(cfg ? cfg->page_state(page) : 0)});
  behaviour->fg = overlay.handle();
}

void PagesMenu::MenuUpdate() {
  menus::animate_hud_button(animate, object(), "pages-button");
}
