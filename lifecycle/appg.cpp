#include "lifecycle/appg.h"

#include "engine/core/app_control.h"
#include "engine/core/device.h"
#include "engine/scene/camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "play_ui/controller_manager.h"
#include "lifecycle/assets_loader.h"
#include "lifecycle/back_key.h"
#include "lifecycle/debug_overlay.h"
#include "shared_state/glg.h"
#include "lifecycle/music_loader.h"
#include "lifecycle/screen_fit.h"
#include "storage/config.h"
#include "storage/config_user.h"
#include "storage/share_config.h"
#include "switches/setgg.h"
#include "toolkit/builders/builders.h"
#include "toolkit/builders/sound.h"

namespace {
constexpr int frame_rate_target = 60;
// How often the creation task looks again whether the application bundle has arrived.
constexpr float bundle_poll_seconds = 0.01f;
// Children of the application object that survive a rebuild.
constexpr const char* survivors[] = {"music", "assets"};
}  // namespace

void appg::awake() {
  // The window shows nothing until the first page is on the play screen (the page loader says so).
  engine::hold_first_picture();
  object().scene().keep_alive(object());
  follow_screen_size();
  cfg = std::make_unique<Config>();
  cfg->load();
  l::set_sound_levels(cfg.get());
  engine::time().target_frame_rate = frame_rate_target;
}

void appg::update() {
  glg::time = engine::time().time;
  follow_screen_size();
  // Back quits only with no menu on screen and none being handed over.
  engine::Object* menu = object().find_child("menu");
  if (!glg::lock_back && (!menu || menu->child_count() == 0) && lifecycle::back_pressed()) {
    engine::request_quit();
    return;
  }
  // Progress reaches the disk shortly after it changes, not only on pause and quit.
  cfg->save_if_due(double(engine::time().real_time));
  if (cfg->small() == small && cfg->user().id == id && !recreate) return;
  rebuild();
}

void appg::follow_screen_size() {
  const engine::Device& d = engine::device();
  if (d.width == screen_w_ && d.height == screen_h_) return;
  screen_w_ = d.width;
  screen_h_ = d.height;
  if (engine::Camera* cam = object().scene().main_camera()) lifecycle::fit_camera(*cam, d.width, d.height);
  if (!first) fit_to_screen();
}

void appg::rebuild() {
  recreate = false;
  small = cfg->small();
  id = cfg->user().id;
  for (const auto& child : object().children()) {
    bool keep = false;
    for (const char* s : survivors) keep = keep || child->name() == s;
    if (!keep) object().scene().destroy(*child);
  }
  base_create_game();
}

void appg::base_create_game() {
  auto self = handle<appg>();
  int step = 0;
  object().scene().start_task(this, [self, step]() mutable -> engine::Wait {
    appg* a = self.get();
    if (!a) return engine::Wait::done();
    if (step == 0 && !a->first) {
      a->create_game();
      a->init_app();
      return engine::Wait::done();
    }
    if (step == 0) {
      step = 1;
      a->init_first_app();
      engine::Object& assets = l::addObj(a->object(), "assets");
      res = assets.add<AssetsLoader>().handle<AssetsLoader>();
    }
    // Wait while the application bundle is on its way; when it cannot be had, build anyway with
    // what there is rather than leave a blank screen for good.
    AssetsLoader* loader = res.get();
    if (loader && !loader->complete && !loader->failed) return engine::Wait::seconds(bundle_poll_seconds);
    if (loader && !loader->complete)
      engine::log_line("the application bundle could not be loaded; starting without its pictures");
    a->create_game();
    a->init_app();
    a->first = false;
    return engine::Wait::done();
  });
}

void appg::init_first_app() {
  l::addObj(object(), "music").add<MusicLoader>();
  object().scene().create(ControllerManager::object_name).add<ControllerManager>();
  // Made once: a rebuild of the play screen takes it away for good.
  if (setgg::DEBUG()) l::addObj(object(), KDebug::object_name).add<KDebug>();
}

void appg::init_app() { l::addObj(object(), "menu"); }

void appg::on_focus(bool focused) {
  engine::time().time_scale = focused ? 1.0f : 0.0f;
  // Music never plays on in the background; it comes back unless the player switched it off.
  if (!cfg) return;
  if (focused) {
    if (cfg->music != ShareConfig::kLevelOff) cfg->play_music(false);
  } else {
    cfg->play_music(true);
  }
}

void appg::on_pause(bool) { save(); }
void appg::on_quit() { save(); }

void appg::save() {
  if (cfg) cfg->save();
}
