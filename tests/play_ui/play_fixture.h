/*
 * Resets the process-wide state that the play screen's behaviours share, then builds a small scene
 * whose `app` object is the parent for what a test adds. The event helpers only fill in
 * InputEvents; frame() applies them to the global input and runs the scene on it, and held buttons
 * and sticks last until another event changes them. A derived SetUp has to call this one first,
 * because its objects need `app`, and their meshes and materials come from the built-in bundle
 * loaded here. appg::cfg stays null until a test makes a configuration.
 */
#pragma once
// A play screen in miniature for the pointer, cursor and pot tests: a 1280 x 720 screen, the
// camera where the game puts it, the brush and pot meshes and materials as the build makes them,
// fresh input and shared state, and frames stepped with events.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bundles/bundle.h"
#include "engine/core/app_control.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "play_ui/base_cursor.h"
#include "play_ui/play_menus.h"
#include "lifecycle/appg.h"
#include "shared_state/gl.h"
#include "storage/config.h"
#include "tools/bundle/bundle_writer.h"
#include "tools/ui_meshes/brush_meshes.h"
#include "tools/ui_meshes/pot_meshes.h"

namespace play_test {

using engine::InputEvent;
using K = InputEvent::Kind;
using engine::PadAxis;
using engine::PadButton;

inline constexpr float frame_60 = 1.0f / 60.0f;

inline InputEvent pad(K kind, PadButton b, int slot = 0) {
  InputEvent e(kind);
  e.code = int(b);
  e.id = slot;
  return e;
}
inline InputEvent axis(PadAxis a, float v, int slot = 0) {
  InputEvent e(K::pad_axis);
  e.code = int(a);
  e.value = v;
  e.id = slot;
  return e;
}
inline InputEvent key(K kind, const std::string& name) {
  InputEvent e(kind);
  e.key = name;
  return e;
}
// Positions are in pixels from the bottom left corner. The id tells fingers apart and stays 0 for
// the mouse.
inline InputEvent at(K kind, float x, float y, int id = 0) {
  InputEvent e(kind);
  e.position = {x, y};
  e.id = id;
  return e;
}

inline std::string read_source(const std::string& path) {
  // DOTS_SOURCE_DIR has to be defined by the build. Binary mode keeps line ends as they are; a
  // file that cannot be opened gives an empty string and no error here.
  std::ifstream in(std::string(DOTS_SOURCE_DIR) + "/" + path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The built-in resources the brush and the pots need, made the way the build makes them.
inline void load_play_resources() {
  auto mesh = [](const char* name, const engine::MeshData& m) {
    return engine::BundleInput{name, engine::EntryKind::mesh, engine::encode_mesh(m)};
  };
  auto text = [](const char* name, engine::EntryKind kind, const std::string& file) {
    const std::string t = read_source(file);
    return engine::BundleInput{name, kind, {t.begin(), t.end()}};
  };
  // Encoded and parsed again instead of handed over as objects, so the tests also go through the
  // bundle format.
  auto bytes = engine::encode_bundle({
      mesh("interface.pak/kursor1", ui_meshes::brush_ferrule()),
      mesh("interface.pak/kursor2", ui_meshes::brush_handle()),
      mesh("interface.pak/kist_vors_color", ui_meshes::brush_bristles()),
      mesh("interface.pak/banka-white", ui_meshes::pot_jar()),
      mesh("interface.pak/banka-color", ui_meshes::pot_paint()),
      text("mat/cursor", engine::EntryKind::material, "assets/materials/cursor.mat"),
      text("mat/pot", engine::EntryKind::material, "assets/materials/pot.mat"),
      text("mat/particles", engine::EntryKind::material, "assets/materials/particles.mat"),
      text("interface.pak/banka-effect", engine::EntryKind::template_, "assets/templates/banka-effect.tpl"),
  });
  // Guards the dereference below. A failed ASSERT_ leaves only this function, and needs it to
  // return void; SetUp itself goes on.
  ASSERT_TRUE(bytes);
  auto bundle = engine::Bundle::parse(std::move(*bytes));
  ASSERT_TRUE(bundle);
  engine::resources().set_builtin(std::move(*bundle));
}

class PlayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::set_log_quiet(true);
    engine::clear_log();
    engine::device() = engine::Device{};
    engine::device().width = 1280;
    engine::device().height = 720;
    engine::input() = engine::Input{};
    engine::time() = engine::Time{};
    // Starts as wanted, so a test that finds it false knows the cursor hid it.
    engine::set_system_pointer_wanted(true);
    gl::reset();
    // These are static and outlive a test; a wobble left running would otherwise carry on in the
    // next one.
    BaseCursor::animate = false;
    BaseCursor::timer = 0;
    play_ui::play_menus() = {};
    load_play_resources();
    engine::Object& cam = scene.create("camera");
    cam.set_local_position({0, 0, -100.1f});
    cam.add<engine::Camera>();
    app = &scene.create("app");
  }
  void TearDown() override {
    appg::cfg.reset();
    engine::resources().clear();
  }

  // One frame of `dt` seconds with these events delivered before it.
  void frame(const std::vector<InputEvent>& events = {}, float dt = frame_60) {
    engine::Input& in = engine::input();
    // Must come before the events: it ends the last frame's press and release edges, and after
    // them it would wipe the new ones before the scene saw them.
    in.begin_frame();
    for (const auto& e : events) in.apply(e);
    scene.frame(dt, in);
  }
  void frames(int n, float dt = frame_60) {
    for (int i = 0; i < n; ++i) frame({}, dt);
  }
  // A configuration whose current page is open for colouring (play mode 3).
  void colouring_config() {
    appg::cfg = std::make_unique<Config>();
    appg::cfg->mode(3);
  }
  bool logged(const std::string& line) const {
    for (const auto& l : engine::log_lines())
      if (l == line) return true;
    return false;
  }

  engine::Scene scene;
  engine::Object* app = nullptr;
};

}  // namespace play_test
