/*
 * Builds the about dialog in one pass: the panel, the rating picture if there is one, three lines
 * of text, then the close and privacy buttons. Sizes and heights are multiplied by one common
 * scale, so the parts keep their proportions. The picture and the close button both name
 * "settings" as their follow-up, while the privacy button is a SettingsButton given its type after
 * it is made. The panel and buttons draw with the menu materials of app's cache, so load_cache
 * must have run first.
 */
#include "menus/about_menu.h"

#include "lifecycle/app.h"
#include "lifecycle/assets_loader.h"
#include "menus/menu_fit.h"
#include "menus/settings_button.h"
#include "shared_state/glg.h"
#include "switches/setgg.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/atlas/atlas_rate.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/loc.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_close_button.h"

namespace {

constexpr float normal_size = 1, compact_size = 1.3f;
// The icon: its side and height.
constexpr float icon_side = 7 * 0.35f, icon_y = 0.14f;
// The texts: height and scale; they keep within this share of the panel's width.
constexpr float family_y = 2.7f, title_y = 2.1f, heading_scale = 1.12f, version_y = 1.6f, version_scale = 0.8f,
                text_share = 0.86f;
// The two buttons: width, depth, heights, hover growth, resting alpha, label scale, and where the
// two lines of a two-line label stand on their button.
constexpr float button_w = 4.0416f, depth = -0.2f, close_y = -3.2f, privacy_y = -2.1f, hover = 1.1f,
                rest_alpha = 0.75f, label_scale = 0.7f, label_line_y = 1.4f;

// Only for buttons built with DefaultButtonClose, whose component is dereferenced directly.
void add_close_follow_up(engine::Object& button) { button.get<DefaultButtonClose>()->show = "settings"; }

}  // namespace

std::string About::version_line() { return std::string(opt::version) + " - " + std::string(opt::build); }

void About::MenuCreate() {
  const Config* cfg = appg_state::cfg.get();
  const float base = cfg && cfg->small() ? compact_size : normal_size;
  const float frame_w = glg::def::backgr::xs * base, frame_h = glg::def::backgr::ys * base;
  // The frame measured by menu_fit already includes base, and the factor it returns is applied on
  // top of base. In the compact layout a factor of 1 gives s = 1.3, so the icon's side is 2.45 *
  // 1.3 = 3.185.
  const float s = base * menus::menu_fit(frame_w, frame_h);
  engine::Object& menu = object();
  l::uv_qremap(l::menu_bg2(menu, app::mat_menu, glg::def::backgr::xs * s, glg::def::backgr::ys * s, 0, 0, false),
               a_menu::dialog);

  const AssetsLoader* res = appg_state::res.get();
  // The material is null until AssetsLoader::post_load has made it; the dialog is then built
  // without the icon.
  if (res && res->mat_rate) {
    engine::Object& icon = l::menu_button3<DefaultButtonClose>(menu, "rate-bg", icon_side * s, icon_side * s,
                                                               res->mat_rate, 0, 0, icon_y * s, 1, 1);
    l::uv_qremap(icon, a_rate::icon_free);
    add_close_follow_up(icon);
  }

  const float text_width = glg::def::backgr::xs * s * text_share;
  l::menu_text2_within(menu, std::string(loc::text(loc::admenu::dots)), 0, family_y * s, heading_scale * s,
                       text_width, glg::def::fg, glg::def::bg);
  l::menu_text2_within(menu, std::string(loc::edition_title(setgg::PRODUCT_ID("none"))), 0, title_y * s,
                       heading_scale * s, text_width, glg::def::fg, glg::def::bg);
  l::menu_text2_within(menu, version_line(), 0, version_y * s, version_scale * s, text_width, glg::def::fg,
                       glg::def::bg);

  // Solves for the width that gives this button the same height as the privacy button: close_w *
  // b1::ratio = button_w * s * b2::ratio.
  const float close_w = button_w * s * glg::def::b2::ratio / glg::def::b1::ratio;
  engine::Object& close = l::menu_button3<DefaultButtonClose>(menu, "close", close_w, glg::def::b1::ratio * close_w,
                                                              app::mat_menu2, 0, depth, close_y * s, hover, rest_alpha);
  l::uv_qremap(close, a_menu::button_1_1);
  add_close_follow_up(close);
  l::menu_text2(close, std::string(loc::text(loc::def::close)), 0, 0, label_scale * s, glg::def::b2fg,
                glg::def::b2bg, true);

  engine::Object& privacy =
      l::menu_button3<SettingsButton>(menu, "privacy", button_w * s, button_w * s * glg::def::b2::ratio,
                                      app::mat_menu2, 0, depth, privacy_y * s, hover, rest_alpha);
  l::uv_qremap(privacy, a_menu::button_2_2);
  privacy.get<SettingsButton>()->type = SettingsButton::Type::Privacy;
  const std::string upper(loc::text(loc::def::privacy)), lower(loc::text(loc::def::privacy2));
  // With no second text the label is a single line at the button's centre; otherwise the two lines
  // stand equally far either side of it.
  if (lower.empty()) {
    l::menu_text2(privacy, upper, 0, 0, label_scale * s, glg::def::b1fg, glg::def::b1bg, true);
    return;
  }
  l::menu_text2(privacy, upper, 0, -label_line_y * s, label_scale * s, glg::def::b1fg, glg::def::b1bg, true);
  l::menu_text2(privacy, lower, 0, label_line_y * s, label_scale * s, glg::def::b1fg, glg::def::b1bg, true);
}
