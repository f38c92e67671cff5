/*
 * Boots the game into a scene of its own and steps it by hand, one fixed-length frame at a time.
 * The constructor sets the device folders before booting, then shows page 1; show_page steps
 * frames until the page is ready. Device, input and appg state are shared by the whole process.
 */
#include "bench/puzzle/game_session.h"

#include <fstream>

#include "engine/audio/audio_output.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "puzzle/page_loader.h"
#include "lifecycle/app.h"
#include "lifecycle/appg.h"
#include "lifecycle/boot.h"

namespace {
constexpr float frame_step = 1.0f / 60.0f;
constexpr int max_frames_per_page = 120;
}  // namespace

GameSession::GameSession() {
  engine::Device& dev = engine::device();
  dev.data_dir = data_dir_.path();
  dev.assets_dir = DOTS_ASSET_DIR;
  engine::set_log_quiet(true);
  // A silent sound output, set up before the scene whose sounds use it, so that it outlives the
  // scene also when the session is a static torn down at exit.
  engine::set_audio_output(nullptr);
  scene_ = std::make_unique<engine::Scene>();
  lifecycle::boot(*scene_, {});
  show_page(1);
}

GameSession::~GameSession() {
  // The scene goes while appg::cfg is still held; data_dir_, a member, outlives both.
  scene_.reset();
  appg::cfg.reset();
}

void GameSession::frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine::input().begin_frame();
    scene_->frame(frame_step, engine::input());
  }
}

void GameSession::show_page(int page) {
  for (int i = 0; i < max_frames_per_page && !appg::page; ++i) frames(1);
  if (!appg::page) return;
  appg::page->load(page);
  // Gives up silently after 120 frames, two seconds of game time, so a page that stays loading
  // cannot hang the caller.
  for (int i = 0; i < max_frames_per_page && (appg::page->destroyed() || appg::page->pack_is_loading); ++i) frames(1);
  frames(1);
}

void GameSession::read_pages_from(bool raw_entries) { engine::device().assets_dir = raw_entries ? DOTS_WEB_ASSET_DIR : DOTS_ASSET_DIR; }

void GameSession::decode_line_pictures() {
  for (const auto& t : {app::tex_level_s1, app::tex_level_s2, app::tex_level_s3})
    if (t) t->load_pixels();
}

long resident_kib() {
  std::ifstream in("/proc/self/status");
  for (std::string key; in >> key;) {
    if (key == "VmRSS:") {
      long kib = 0;
      in >> kib;
      return kib;
    }
    // Drops the rest of the line, so the next key is a line's first word.
    std::getline(in, key);
  }
  return 0;
}
