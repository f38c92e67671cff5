// SDL's events as the engine sees them: pixel positions from the bottom left of the drawable, key
// names, window changes, and game controllers plugged in and out (a virtual one here).
#include "engine/host/sdl/sdl_events.h"

#include <gtest/gtest.h>

namespace {
using namespace engine;
using engine::sdl::EventTranslator;
using IE = InputEvent::Kind;

// Feeds hand-made SDL events to one translator that lives for the whole test, so finger numbers
// and the minimised state carry over from one call to the next.
class Translate : public ::testing::Test {
 protected:
  // A 100 x 50 window whose drawable has twice the pixels, as on a high-density screen.
  void SetUp() override { t.set_sizes(100, 50, 200, 100); }
  // Each call starts with an empty list, so its size and first entry speak for this event alone.
  std::vector<HostEvent> of(const SDL_Event& e) {
    std::vector<HostEvent> out;
    t.translate(e, out);
    return out;
  }
  EventTranslator t;
};

SDL_Event window_event(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

TEST_F(Translate, MouseIsInDrawablePixelsFromTheBottomLeft) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 10;
  e.motion.y = 5;
  auto out = of(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].input.kind, IE::mouse_move);
  // SDL counts window units from the top left: x is 10 * 2 = 20, and y is flipped after scaling,
  // 100 - 5 * 2 = 90.
  EXPECT_FLOAT_EQ(out[0].input.position.x, 20);
  EXPECT_FLOAT_EQ(out[0].input.position.y, 90);

  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 50;
  e.button.y = 25;
  out = of(e);
  // The move has to come first, so that whoever handles the press already knows the position; here
  // y is 100 - 25 * 2 = 50.
  ASSERT_EQ(out.size(), 2u) << "the press says where it happened";
  EXPECT_FLOAT_EQ(out[0].input.position.y, 50);
  EXPECT_EQ(out[1].input.kind, IE::mouse_down);

  e.button.button = SDL_BUTTON_RIGHT;
  EXPECT_TRUE(of(e).empty()) << "only the primary button presses";
  // Back to the left button, so that the touch mouse id is the one thing left that can make the
  // translator drop this press.
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = SDL_TOUCH_MOUSEID;
  EXPECT_TRUE(of(e).empty()) << "SDL's mouse copy of a touch is not a second pointer";
}

TEST_F(Translate, FingersAreNumberedFromZeroAndFreedOnLift) {
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 77;
  e.tfinger.x = 0.25f;
  e.tfinger.y = 0.25f;
  auto out = of(e);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].input.kind, IE::touch_down);
  EXPECT_EQ(out[0].input.id, 0);
  // SDL gives finger positions as fractions of the window, so they scale by the drawable's size:
  // 0.25 * 200 = 50, and from the bottom 100 - 0.25 * 100 = 75.
  EXPECT_FLOAT_EQ(out[0].input.position.x, 50);
  EXPECT_FLOAT_EQ(out[0].input.position.y, 75);

  // Finger 78 lands while 77 is still down, so it has to take the next number instead of sharing
  // 0.
  SDL_Event second = e;
  second.tfinger.fingerId = 78;
  EXPECT_EQ(of(second).at(0).input.id, 1);

  e.type = SDL_FINGERUP;
  EXPECT_EQ(of(e).at(0).input.kind, IE::touch_up);
  e.type = SDL_FINGERMOTION;
  EXPECT_TRUE(of(e).empty()) << "a lifted finger moves nothing";
  // Finger 78 was never lifted and still holds 1, so the newcomer 90 gets the 0 that 77 gave back:
  // the lowest free number, not a running count.
  e.type = SDL_FINGERDOWN;
  e.tfinger.fingerId = 90;
  EXPECT_EQ(of(e).at(0).input.id, 0) << "the freed number is used again";
}

TEST_F(Translate, KeysByName) {
  // The system's back key shares a name with Escape, so code that asks for "escape" answers to
  // both.
  const std::pair<SDL_Keycode, const char*> keys[] = {
      {SDLK_ESCAPE, "escape"}, {SDLK_AC_BACK, "escape"}, {SDLK_LEFT, "left"}, {SDLK_RETURN, "return"},
      {SDLK_SPACE, "space"},   {SDLK_a, "a"},            {SDLK_F11, "f11"},   {SDLK_LSHIFT, "left_shift"}};
  for (const auto& [code, name] : keys) EXPECT_EQ(EventTranslator::key_name(code), name);

  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  EXPECT_EQ(of(e).at(0).input.kind, IE::key_down);
  // SDL marks the key-downs it makes up for a held key with a nonzero repeat; the event is
  // otherwise the same as the one accepted above.
  e.key.repeat = 1;
  EXPECT_TRUE(of(e).empty()) << "held keys do not repeat";
}

TEST_F(Translate, WindowFocusMinimiseRestoreAndClose) {
  auto out = of(window_event(SDL_WINDOWEVENT_FOCUS_LOST));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].kind, HostEvent::Kind::focus);
  EXPECT_FALSE(out[0].focused);
  EXPECT_TRUE(of(window_event(SDL_WINDOWEVENT_FOCUS_GAINED)).at(0).focused);

  // This check has to come before the minimise below: the same event gives a resume once the
  // translator remembers being minimised.
  EXPECT_TRUE(of(window_event(SDL_WINDOWEVENT_RESTORED)).empty()) << "restoring a window that was not minimised";
  EXPECT_EQ(of(window_event(SDL_WINDOWEVENT_MINIMIZED)).at(0).kind, HostEvent::Kind::pause);
  EXPECT_TRUE(t.minimised());
  EXPECT_EQ(of(window_event(SDL_WINDOWEVENT_RESTORED)).at(0).kind, HostEvent::Kind::resume);
  EXPECT_FALSE(t.minimised());

  // Closing the window and SDL's own quit event both end in the same kind, so the engine has one
  // way out to handle.
  EXPECT_EQ(of(window_event(SDL_WINDOWEVENT_CLOSE)).at(0).kind, HostEvent::Kind::quit);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(of(quit).at(0).kind, HostEvent::Kind::quit);
}

// A virtual controller, plugged in, pressed, moved and unplugged through SDL itself.
class VirtualPad : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device_, 0) << SDL_GetError();
    joystick_ = SDL_JoystickOpen(device_);
    ASSERT_NE(joystick_, nullptr);
  }
  // Runs even when an ASSERT in SetUp has failed, so the joystick may never have been opened; the
  // test also nulls it after closing it itself.
  void TearDown() override {
    if (joystick_) SDL_JoystickClose(joystick_);
    SDL_Quit();
  }
  // Values set on a virtual joystick take effect only at the next joystick update, so the update
  // comes before the queue is emptied into the translator.
  std::vector<HostEvent> pump() {
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    std::vector<HostEvent> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) t.translate(e, out);
    return out;
  }
  // A negative code matches any code. The result points into the given list, so it must be used
  // before that list is assigned again; null means no such event.
  static const HostEvent* find(const std::vector<HostEvent>& events, IE kind, int code = -1) {
    for (const auto& e : events)
      if (e.kind == HostEvent::Kind::input && e.input.kind == kind && (code < 0 || e.input.code == code)) return &e;
    return nullptr;
  }
  EventTranslator t;
  int device_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

TEST_F(VirtualPad, ConnectsPressesMovesAndDisconnects) {
  // Nothing has been pressed yet: this first pump picks up the arrival that attaching the device
  // in SetUp queued.
  auto out = pump();
  const HostEvent* connected = find(out, IE::pad_connected);
  ASSERT_NE(connected, nullptr);
  EXPECT_EQ(connected->input.id, 0);

  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  // SDL's vertical stick axis grows downwards, so its lowest value is the stick pushed fully up,
  // which the translator turns into +1.
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  out = pump();
  EXPECT_NE(find(out, IE::pad_down, int(PadButton::action1)), nullptr);
  EXPECT_NE(find(out, IE::pad_down, int(PadButton::dpad_left)), nullptr);
  // One press of the d-pad is reported twice, as a button and as an axis; left is the negative end
  // of the horizontal one.
  const HostEvent* dpad_x = find(out, IE::pad_axis, int(PadAxis::dpad_x));
  ASSERT_NE(dpad_x, nullptr);
  EXPECT_FLOAT_EQ(dpad_x->input.value, -1);
  const HostEvent* stick = find(out, IE::pad_axis, int(PadAxis::left_y));
  ASSERT_NE(stick, nullptr);
  EXPECT_FLOAT_EQ(stick->input.value, 1) << "stick pushed up reads positive";
  EXPECT_NE(find(out, IE::pad_down, int(PadButton::right_trigger)), nullptr) << "a pulled trigger is also a button";

  SDL_JoystickSetVirtualButton(joystick_, SDL_CONTROLLER_BUTTON_A, 0);
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);  // a virtual trigger's rest
  out = pump();
  EXPECT_NE(find(out, IE::pad_up, int(PadButton::action1)), nullptr);
  EXPECT_NE(find(out, IE::pad_up, int(PadButton::right_trigger)), nullptr);

  // The handle is closed before its device goes away, and nulled so that TearDown does not close
  // it a second time.
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  SDL_JoystickDetachVirtual(device_);
  out = pump();
  const HostEvent* gone = find(out, IE::pad_disconnected);
  ASSERT_NE(gone, nullptr);
  // The disconnect carries the same id as the connect, which is how a listener can tell which pad
  // has gone.
  EXPECT_EQ(gone->input.id, 0);
}

}  // namespace
