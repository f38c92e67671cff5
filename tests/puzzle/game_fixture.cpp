/*
 * Runs the booted game frame by frame for tests and feeds it mouse input. SetUp puts the global
 * device, clock, random numbers, audio and log into a known state; start_game then builds the
 * scene, which the frame, mouse and object helpers need. Mouse calls just queue events in
 * pending_, and the game sees them when frames() next runs. Results are read from the scene's
 * objects or from the log.
 */
#include "tests/puzzle/game_fixture.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/picking/collider.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "puzzle/page_loader.h"
#include "lifecycle/appg.h"
#include "lifecycle/boot.h"
#include "shared_state/gl.h"
#include "storage/config.h"
#include "storage/game_hooks.h"

namespace {
// Reaching this limit ends wait_for_page without failing the test.
constexpr int max_wait_frames = 120;
}

void GameTest::SetUp() {
  engine::Device& dev = engine::device();
  // mouse_at projects with the same 1280 by 720, so change both together.
  dev.width = 1280;
  dev.height = 720;
  dev.dpi = 96;
  dev.tv = false;
  dev.language = "en";
  dev.data_dir = data.path();
  engine::time().time_scale = 1;
  engine::random().seed(7);
  engine::set_audio_output(std::make_unique<engine::NullAudioBackend>(engine::NullAudioBackend::Log::each_sound));
  engine::set_log_quiet(true);
  // sounds_of and logged search the whole log, so lines from an earlier test must go.
  engine::clear_log();
  gl::reset();
}

void GameTest::TearDown() {
  engine::input().begin_frame();
  // Applied directly because no further frame will run the queue; a button left held would
  // otherwise stay down in the global input for the next test.
  engine::input().apply(engine::InputEvent(engine::InputEvent::Kind::mouse_up));
  // The scene goes first, while the settings and resources its objects may use still exist.
  scene.reset();
  appg::cfg.reset();
  engine::resources().clear();
  engine::set_audio_output(nullptr);
  engine::set_log_quiet(false);
  gl::reset();
}

void GameTest::start_game(const std::vector<Pref>& prefs, const std::string& assets_dir) {
  engine::device().assets_dir = assets_dir;
  appg::recreate = true;
  scene = std::make_unique<engine::Scene>();
  lifecycle::BootOptions options;
  options.prefs = prefs;
  lifecycle::boot(*scene, options);
  wait_for_page();
}

// Leaves the data folder and audio output in place, so start_game can follow in the same test and
// find what this run saved.
void GameTest::quit_game() {
  scene->notify_quit();
  scene.reset();
  appg::cfg.reset();
  engine::resources().clear();
  gl::reset();
}

void GameTest::frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine::input().begin_frame();
    // The whole queue lands in the first of the n frames; later ones see no new events, just the
    // state they left, such as a held button.
    for (const auto& e : pending_) engine::input().apply(e);
    pending_.clear();
    scene->frame(frame_step, engine::input());
  }
}

PageLoader& GameTest::loader() { return *appg::page.get(); }

void GameTest::wait_for_page() {
  // The first frames wait for the application bundle; then the page comes once the old one is gone.
  for (int i = 0; i < max_wait_frames; ++i) {
    frames(1);
    if (appg::page && !loader().destroyed() && !loader().pack_is_loading) break;
  }
  frames(1);  // the new page's behaviours take their first frame
}

engine::Object* GameTest::level_child(const std::string& name, int k) {
  engine::Object* level = scene->find_path("app/level");
  if (!level) return nullptr;
  // k counts from 1 and drops only on a live child with the right name, so k = 2 gives the second
  // match. Children awaiting destruction are still listed and must be passed over.
  for (const auto& c : level->children())
    if (!c->pending_destroy() && c->name() == name && --k == 0) return c.get();
  return nullptr;
}

// Aims at the middle of the collider's mesh, since an object's own position may lie off its shape;
// without a mesh that position is used.
void GameTest::mouse_over(engine::Object& o) {
  engine::Vec3 lo, hi, centre = o.world_position();
  if (auto* c = o.get<engine::Collider>(); c && c->mesh) {
    c->mesh->bounds(lo, hi);
    centre = o.world_matrix().transform_point((lo + hi) * 0.5f);
  }
  mouse_at(centre);
}

void GameTest::mouse_at(engine::Vec3 world) {
  const engine::Vec3 s = scene->main_camera()->world_to_screen(world, 1280, 720);
  engine::InputEvent e(engine::InputEvent::Kind::mouse_move);
  e.position = {s.x, s.y};
  pending_.push_back(e);
}

void GameTest::mouse_down() {
  pending_.emplace_back(engine::InputEvent::Kind::mouse_down);
  button_held_ = true;
}

void GameTest::mouse_up() {
  pending_.emplace_back(engine::InputEvent::Kind::mouse_up);
  button_held_ = false;
}

void GameTest::slide_to(int number, int k) {
  engine::Object* dot = level_child(std::to_string(number), k);
  ASSERT_NE(dot, nullptr) << "no dot " << number;
  mouse_over(*dot);
  // The press is queued after the move, so it lands on the dot. A button already held is not
  // pressed again, so successive calls make one unbroken stroke.
  if (!button_held_) mouse_down();
  frames(2);
}

int GameTest::sounds_of(const std::string& clip) const {
  int n = 0;
  // The space after the clip keeps a longer name with the same beginning from being counted.
  for (const auto& line : engine::log_lines()) n += line.rfind("Sound " + clip + " ", 0) == 0;
  return n;
}

bool GameTest::logged(const std::string& part) const {
  for (const auto& line : engine::log_lines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}
