// Game controllers through SDL, from the device to the brush: virtual pads are plugged in, pressed,
// steered and unplugged; SDL's controller events become the engine's input, the game's cursor
// switches to controller input, clicks and moves at its set speed, follows the pad used last and
// rests when that pad goes. (SDL's dummy video driver: no window or display needed.)
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/sdl/sdl_events.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "play_ui/controller_manager.h"
#include "play_ui/create_cursor.h"
#include "shared_state/glg.h"

namespace {

constexpr float dt = 1.0f / 60;
// One frame of the left stick at full deflection on a 720-pixel-high screen.
constexpr float full_step = 0.648f * 720 * dt;

class SdlPads : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    engine::set_log_quiet(true);
    engine::clear_log();
    engine::device() = engine::Device{};
    engine::input() = engine::Input{};
    engine::time() = engine::Time{};
    glg::reset();
    BaseCursor::animate = false;
    translator.emplace();
    translator->set_sizes(1280, 720, 1280, 720);
    engine::Object& cam = scene.create("camera");
    cam.set_local_position({0, 0, -100.1f});
    cam.add<engine::Camera>();
    scene.create(ControllerManager::object_name).add<ControllerManager>();
    scene.create("cursor", &scene.create("app")).add<CreateCursor>();
  }
  void TearDown() override {
    for (SDL_Joystick* j : joysticks)
      if (j) SDL_JoystickClose(j);
    translator.reset();  // its controllers go before SDL does
    SDL_Quit();
  }
  int plug() {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    EXPECT_GE(device, 0) << SDL_GetError();
    joysticks.push_back(SDL_JoystickOpen(device));
    devices.push_back(device);
    return int(joysticks.size()) - 1;
  }
  void unplug(int pad) {
    SDL_JoystickClose(joysticks[std::size_t(pad)]);
    joysticks[std::size_t(pad)] = nullptr;
    SDL_JoystickDetachVirtual(devices[std::size_t(pad)]);
  }
  // One frame the way the desktop host runs it: SDL's events, translated, then the scene.
  void frame() {
    engine::Input& in = engine::input();
    in.begin_frame();
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    std::vector<engine::HostEvent> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) translator->translate(e, events);
    for (const auto& h : events)
      if (h.kind == engine::HostEvent::Kind::input) in.apply(h.input);
    scene.frame(dt, in);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  bool logged(const std::string& line) const {
    const auto& lines = engine::log_lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  engine::Scene scene;
  std::optional<engine::sdl::EventTranslator> translator;
  std::vector<SDL_Joystick*> joysticks;
  std::vector<int> devices;
};

TEST_F(SdlPads, FromTheDeviceToTheBrush) {
  const int first = plug();
  frames(2);
  EXPECT_TRUE(logged("controller 1 connected"));
  EXPECT_EQ(glg::input, glg::Input::Mouse) << "a plugged pad alone changes nothing";

  SDL_JoystickSetVirtualButton(joysticks[std::size_t(first)], SDL_CONTROLLER_BUTTON_A, 1);
  frame();
  EXPECT_EQ(glg::input, glg::Input::Controller);
  EXPECT_TRUE(BaseCursor::animate) << "the primary button clicked";
  EXPECT_EQ(glg::posx, 640);
  SDL_JoystickSetVirtualButton(joysticks[std::size_t(first)], SDL_CONTROLLER_BUTTON_A, 0);
  SDL_JoystickSetVirtualAxis(joysticks[std::size_t(first)], SDL_CONTROLLER_AXIS_LEFTX, 32767);
  frames(30);
  EXPECT_NEAR(glg::posx, 640 + 30 * full_step, 0.05f);

  // A second pad: the one used last steers.
  const int second = plug();
  frame();
  EXPECT_TRUE(logged("controller 2 connected"));
  SDL_JoystickSetVirtualButton(joysticks[std::size_t(second)], SDL_CONTROLLER_BUTTON_X, 1);
  frame();
  const float x = glg::posx;
  SDL_JoystickSetVirtualAxis(joysticks[std::size_t(second)], SDL_CONTROLLER_AXIS_LEFTY, -32768);  // up
  frames(10);
  EXPECT_EQ(glg::posx, x) << "the first pad's stick no longer steers";
  EXPECT_NEAR(glg::posy, 360 + 10 * full_step, 0.05f);

  // Unplugged while held: the brush rests, nothing stays pressed.
  unplug(second);
  frame();
  EXPECT_TRUE(logged("controller 2 disconnected"));
  const float y = glg::posy;
  frames(10);
  EXPECT_EQ(glg::posy, y);
  EXPECT_EQ(glg::posx, x);

  // The first pad's stick moved again: it is the active one once more.
  SDL_JoystickSetVirtualAxis(joysticks[std::size_t(first)], SDL_CONTROLLER_AXIS_LEFTX, -32767);
  frames(10);
  EXPECT_NEAR(glg::posx, x - 10 * full_step, 0.05f);
}

}  // namespace
