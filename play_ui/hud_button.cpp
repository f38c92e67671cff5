/*
 * Drives a corner button on two paths. Each frame, update moves the icon along its animation and
 * then sets the button's show flag from the page's state. A press plays the click sound, then
 * opens a menu or wipes the page. The paths meet in ButtonsScale: follow_page writes its show
 * flag, and press reads it to ignore a hidden palette or eraser. start fills both handles, and
 * later code checks them before use.
 */
#include "play_ui/hud_button.h"

#include "engine/core/time.h"
#include "play_ui/page_reload.h"
#include "play_ui/play_menus.h"
#include "shared_state/app_cache.h"
#include "shared_state/appg_state.h"
#include "shared_state/gl.h"
#include "switches/setgg.h"
#include "toolkit/atlas/atlas_buttons.h"
#include "toolkit/builders/builders.h"
#include "toolkit/builders/sound.h"

namespace {

// The play mode that colours without dots: erasing it leaves nothing to reload.
constexpr int colouring_only_mode = 3;
// The icon lies just in front of its button.
constexpr float icon_depth = -0.01f;

struct IconArt {
  const char* name;
  const AtlasRect* rect;
};

IconArt icon_art(Button::Type type) {
  switch (type) {
    case Button::Type::Settings: return {"settings-animate", &a_buttons::settings_animate};
    case Button::Type::Pages: return {"pages-animate", &a_buttons::pages_animate};
    case Button::Type::Palitra: return {"palitra-animate", &a_buttons::palitra_animate};
    case Button::Type::Clean: return {"clean-animate", &a_buttons::clean_animate};
  }
  // Reached only by a value outside the four enumerators, since each case above returns.
  return {"settings-animate", &a_buttons::settings_animate};
}

}  // namespace

Button::Button(Type t) : type(t) {
  answer("Animate", [this] { Animate(); });
}

engine::Object& Button::mk_animate(engine::Object& parent, const std::string& name, float size_x, float size_y,
                                   const engine::MaterialPtr& mat, float x, float y, float z, const float* uv,
                                   bool show_uv) {
  engine::Object& o = l::addObj(parent, name, x, y, z, 0, 0, 0, size_x, size_y, 1);
  l::setMesh(o, l::CreatePlaneMesh());
  l::addShMat(o, mat);
  if (show_uv) l::uv_qremap(o, uv);
  return o;
}

void Button::start() {
  // Without a ButtonsScale on this object the handle stays empty, and press then treats the
  // palette and eraser as not shown.
  if (auto* scale = object().get<ButtonsScale>()) button = scale->handle<ButtonsScale>();
  const IconArt art = icon_art(type);
  const float size = play_ui::icon_size(type);
  fg = mk_animate(object(), art.name, size, size, app_cache::mat_but, 0, 0, icon_depth, art.rect->data(), true)
           .handle();
}

void Button::Animate() {
  // A call during a running animation must not reset the timer, or the icon would jump back to its
  // first pose.
  if (animate) return;
  animate = true;
  timer = 0;
}

void Button::OnOver() {
  if (glg::input == glg::Input::Touch) return;
  Animate();
}

void Button::update() {
  move_icon();
  follow_page();
}

void Button::move_icon() {
  if (!animate) return;
  timer += engine::time().delta_time;
  // The last pose is the resting one and is applied before animate is cleared, so the icon stops
  // at rest. The cog, at 40 degrees a second, reaches its 45 after 1.125 seconds.
  const play_ui::IconPose pose = play_ui::icon_pose(type, timer);
  if (engine::Object* icon = fg.get()) {
    icon->set_local_scale(pose.scale);
    icon->set_local_rotation({0, 0, pose.rotation_z});
  }
  if (pose.done) animate = false;
}

void Button::follow_page() {
  ButtonsScale* scale = button.get();
  const Config* cfg = appg_state::cfg.get();
  if (!scale || !cfg) return;
  if (type == Type::Clean) scale->show = !cfg->is_clean();
  if (type == Type::Palitra) scale->show = !gl::brush_clean && cfg->show_colors();
}

void Button::OnDown() {
  l::play(app_cache::snd_button, 1);
  press();
}

void Button::press() {
  const ButtonsScale* scale = button.get();
  const bool shown = scale && scale->show;
  switch (type) {
    case Type::Settings:
      if (setgg::KIDS_PROTECT()) {
        // Set before the gate opens, because the gate goes on to this target afterwards.
        glg::url = "settings";
        play_ui::open_menu(play_ui::play_menus().kids_protect, "parental gate");
      } else {
        play_ui::open_menu(play_ui::play_menus().settings, "settings");
      }
      return;
    case Type::Palitra:
      if (shown) play_ui::open_menu(play_ui::play_menus().colour_picker, "colour picker");
      return;
    case Type::Pages:
      play_ui::open_menu(play_ui::play_menus().pages, "pages");
      return;
    case Type::Clean: {
      Config* cfg = appg_state::cfg.get();
      if (!shown || !cfg) return;
      // Hidden at once instead of at the next follow_page, so a second press before then stops at
      // the check above.
      button.get()->show = false;
      cfg->clean();
      if (cfg->mode() != colouring_only_mode) play_ui::reload_page();
      return;
    }
  }
}
