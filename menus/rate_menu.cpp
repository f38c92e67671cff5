/*
 * Builds the rating prompt from a single size factor and handles the presses on it. MenuCreate
 * lays the background, then the widgets, and copies the menu's own settings to the buttons that
 * need them: force_protect to "ok" and show to "no". A press on a RateButton closes the prompt and
 * opens the rating link. The remind box only flips a flag in the config and leaves the prompt
 * open.
 */
#include "menus/rate_menu.h"

#include "lifecycle/app.h"
#include "lifecycle/assets_loader.h"
#include "menus/links.h"
#include "menus/menu_fit.h"
#include "shared_state/glg.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/atlas/atlas_rate.h"
#include "toolkit/builders/builders.h"
#include "toolkit/widgets/loc.h"
#include "toolkit/widgets/menu_builders.h"
#include "toolkit/widgets/menu_close_button.h"
#include "toolkit/widgets/menu_widget_behaviours.h"

namespace {

constexpr float normal_size = 1, compact_size = 1.3f;
// The picture: height, width ratio, place.
constexpr float picture_h = 4.25f, picture_ratio = 0.875f, picture_x = 2.4f, picture_y = 0.2f;
// The stars: side, first x, pitch, height.
constexpr int stars = 5;
constexpr float star_side = 0.75f, star_x = -3.3f, star_pitch = 0.8f, star_y = -0.77f;
// The question's lines.
// The question keeps within this share of the frame's width, clear of the picture's heart.
constexpr float question_share = 0.78f;
constexpr float question_y = 1.78f, line_x = 1.66f, second_y = 0.45f, third_y = -0.05f, question_scale = 1.12f;
// The remind-later box and its label.
constexpr float box_w = 1.32f * 0.87f, box_ratio = 0.6953096f / 0.92807335f, box_x = -1.66f - 1.1f, box_y = -3,
                remind_x = 2.2f, remind_scale = 0.9f, tick_w = 1.32f * 1.02f;
// "ok" and "no".
constexpr float button_w = 4.0416f, ok_x = -1.66f, no_x = 2.18f, buttons_y = -1.88f, label_scale = 0.7f;
constexpr float depth = -0.2f, hover = 1.1f, rest_alpha = 0.75f;

// Can be null, so each caller checks it before reading a setting.
Config* config() { return appg_state::cfg.get(); }

}  // namespace

void Rate::MenuCreate() {
  const Config* cfg = config();
  const float base = cfg && cfg->small() ? compact_size : normal_size;
  // menu_fit is given the dialog's size with `base` already in it, and its answer then scales
  // `base`. Places and sizes below are multiplied by s, directly or through h, w and b, so the
  // layout keeps its proportions.
  const float s = base * menus::menu_fit(glg::def::backgr::xs * base, glg::def::backgr::ys * base);
  engine::Object& menu = object();
  l::uv_qremap(l::menu_bg2(menu, app::mat_menu, glg::def::backgr::xs * s, glg::def::backgr::ys * s, 0, 0, false),
               a_menu::dialog);

  const AssetsLoader* res = appg_state::res.get();
  // Without the loader or its picture material the prompt is still built, just without the
  // picture.
  if (res && res->mat_rate) {
    const float h = picture_h * s;
    engine::Object& picture = l::menu_button3<RateButton>(menu, "rate-bg", picture_ratio * h, h, res->mat_rate,
                                                          picture_x * s, 0, picture_y * s, 1, 1);
    l::uv_qremap(picture, a_rate::rate2);
  }
  // The stars run left to right from star_x, one pitch apart: before scaling, the first stands at
  // -3.3, the third at -1.7 and the fifth at -0.1.
  for (int k = 1; k <= stars; ++k) {
    engine::Object& star = l::menu_button3<RateButton>(menu, "star" + std::to_string(k), star_side * s, star_side * s,
                                                       app::mat_menu2, (star_x + star_pitch * float(k - 1)) * s, 0,
                                                       star_y * s, 1, 1);
    l::uv_qremap(star, a_menu::star);
  }

  l::menu_text2_within(menu, std::string(loc::text(loc::rate::text1)), 0, question_y * s, question_scale * s,
                       glg::def::backgr::xs * s * question_share, glg::def::fg, glg::def::bg);
  l::menu_text2(menu, std::string(loc::text(loc::rate::text2)), line_x * s, second_y * s, question_scale * s,
                glg::def::fg, glg::def::bg);
  const std::string third(loc::text(loc::rate::text3));
  // The third line is optional: an empty text makes no widget.
  if (!third.empty())
    l::menu_text2(menu, third, line_x * s, third_y * s, question_scale * s, glg::def::fg, glg::def::bg);

  const float w = box_w * s;
  engine::Object& box = l::menu_button3<RateRemindBox>(menu, "rem", w, w * box_ratio, app::mat_menu2, box_x * s,
                                                       depth, box_y * s, hover, rest_alpha);
  // Has to be set before the box's start() runs, because the tick is sized from it there.
  box.get<RateRemindBox>()->s = s;
  l::menu_text2(menu, std::string(loc::text(loc::rate::remind)), remind_x * s, box_y * s, remind_scale * s,
                glg::def::fg, glg::def::bg, false, true);

  const float b = button_w * s;
  engine::Object& ok = l::menu_button3<RateButton>(menu, "ok", b, b * glg::def::b2::ratio, app::mat_menu2, ok_x * s,
                                                   depth, buttons_y * s, hover, rest_alpha);
  l::uv_qremap(ok, a_menu::button_2_1);
  // The picture and the stars keep the default false, so they go through the gate even when "ok"
  // skips it.
  ok.get<RateButton>()->force_protect = force_protect;
  l::menu_text2(ok, std::string(loc::text(loc::rate::ok)), 0, 0, label_scale * s, glg::def::b1fg, glg::def::b1bg,
                true);

  // As high as "ok": that height divided by this picture's own ratio gives the width, so the
  // picture is not stretched.
  engine::Object& no = l::menu_button3<DefaultButtonClose>(
      menu, "no", b * glg::def::b2::ratio / glg::def::b1::ratio, b * glg::def::b2::ratio, app::mat_menu2, no_x * s,
      depth, buttons_y * s, hover, rest_alpha);
  l::uv_qremap(no, a_menu::button_1_2);
  // Chooses the follow-up by name; install() registers "settings" and "pages" with
  // DefaultButtonClose.
  no.get<DefaultButtonClose>()->show = show;
  l::menu_text2(no, std::string(loc::text(loc::rate::no)), 0, 0, label_scale * s, glg::def::b2fg, glg::def::b2bg,
                true);
}

void RateButton::OnDown() {
  glg::delete_menu = true;
  l::menu_bg_off();
  // Both ways pass true because this is the rating link; the privacy link in the settings passes
  // false so that no rating is recorded.
  if (force_protect) l::url_raw_open(l::url_rate(), true);
  else l::url_protected_open(l::url_rate(), true);
}

void RateRemindBox::start() {
  if (const auto* b = object().get<DefaultMenuButton>()) menu = b->menu;
  l::uv_qremap(object(), a_menu::set_empty);
  // The tick is made even when the box starts empty, so a press only has to show or hide it.
  engine::Object& tick = l::menu_sprite3(object(), app::mat_menu3, tick_w * s, tick_w * s * box_ratio, 0, 0, 0, true,
                                         true);
  l::uv_qremap(tick, a_menu::set_checked);
  fg = tick.handle();
  const Config* cfg = config();
  tick.set_active(!cfg || cfg->app_rate_later != 0);
}

void RateRemindBox::OnDown() {
  const DefaultMenu* frame = menu.get();
  Config* cfg = config();
  // Without a config there is nowhere to keep the choice, so the press does nothing.
  if (!cfg || (frame && frame->delete_)) return;
  cfg->app_rate_later = cfg->app_rate_later == 1 ? 0 : 1;
  // The flag is a plain field written directly, so the config has to be told that it changed.
  cfg->mark_dirty();
  if (engine::Object* tick = fg.get()) tick->set_active(cfg->app_rate_later == 1);
}
