// The controller as the game reads it: the active device is the one used last (a pad or the
// keyboard), the keyboard's arrows, Enter and Space are a controller, sticks have a radial dead
// zone, and an unplugged pad leaves no buttons held.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/controller.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::PadAxis;
using engine::PadButton;
using K = InputEvent::Kind;

// Buttons and axes share the code field: the caller passes a PadButton for pad_down and a PadAxis
// for pad_axis. The value matters only for axes, so button events leave it 0.
InputEvent pad_event(K k, int code, int slot, float value = 0) {
  InputEvent e(k);
  e.code = code;
  e.id = slot;
  e.value = value;
  return e;
}
InputEvent key(K k, const char* name) {
  InputEvent e(k);
  e.key = name;
  return e;
}

TEST(Controller, NoDeviceHoldsNothingAndDoesNotMove) {
  Input in;
  const engine::Controller c = engine::active_controller(in);
  EXPECT_EQ(in.active_device(), Input::no_device);
  EXPECT_FALSE(c.any_button_held());
  EXPECT_EQ(c.left_stick().x, 0);
  EXPECT_EQ(c.dpad().y, 0);
}

TEST(Controller, TheActiveDeviceIsTheOneUsedLast) {
  Input in;
  in.apply(pad_event(K::pad_down, int(PadButton::action1), 2));
  EXPECT_EQ(in.active_device(), 2);
  // A deflection of 0.1 lies inside the stick's dead zone, so slot 2 stays active; 0.9 then hands
  // over to slot 1.
  in.apply(pad_event(K::pad_axis, int(PadAxis::left_x), 1, 0.1f));
  EXPECT_EQ(in.active_device(), 2) << "a stick at rest is not the player";
  in.apply(pad_event(K::pad_axis, int(PadAxis::left_x), 1, 0.9f));
  EXPECT_EQ(in.active_device(), 1);
  in.apply(key(K::key_down, "up"));
  EXPECT_EQ(in.active_device(), Input::keyboard_device);
  in.apply(key(K::key_down, "q"));
  EXPECT_EQ(in.active_device(), Input::keyboard_device) << "only the controller keys count";
  // Pad 1 has to take over from the keyboard and hold a button first, so that unplugging it has
  // both an active device and a held button to clear. Afterwards no device is active; the keyboard
  // does not get its place back.
  in.apply(pad_event(K::pad_down, int(PadButton::action2), 1));
  in.apply(pad_event(K::pad_disconnected, 0, 1));
  EXPECT_EQ(in.active_device(), Input::no_device);
  EXPECT_FALSE(engine::active_controller(in).any_button_held());
}

TEST(Controller, TheKeyboardIsAController) {
  Input in;
  in.apply(key(K::key_down, "right"));
  in.apply(key(K::key_down, "return"));
  engine::Controller c = engine::active_controller(in);
  EXPECT_EQ(c.dpad().x, 1);
  EXPECT_TRUE(c.went_down(PadButton::action1));
  // Starts a new frame, which ends the press edge of Enter. Without it went_down would still be
  // true below because of the first key, and Space would prove nothing.
  in.begin_frame();
  in.apply(key(K::key_down, "space"));  // a second key of the same button: no second press
  c = engine::active_controller(in);
  EXPECT_FALSE(c.went_down(PadButton::action1));
  // The same c is asked after this and the later events, so a Controller has to read the Input
  // live and not keep a copy of its state.
  in.apply(key(K::key_up, "return"));
  EXPECT_TRUE(c.held(PadButton::action1)) << "Space still holds it";
  in.apply(key(K::key_up, "space"));
  EXPECT_TRUE(c.went_up(PadButton::action1));
  in.apply(key(K::key_down, "menu"));
  EXPECT_TRUE(c.went_down(PadButton::command));
}

TEST(Controller, PadDirectionButtonsAreItsDirectionPad) {
  Input in;
  in.apply(pad_event(K::pad_down, int(PadButton::dpad_left), 0));
  in.apply(pad_event(K::pad_down, int(PadButton::dpad_up), 0));
  const engine::Controller c = engine::active_controller(in);
  EXPECT_EQ(c.dpad().x, -1);
  EXPECT_EQ(c.dpad().y, 1);
}

TEST(Controller, SticksHaveARadialDeadZone) {
  struct Case {
    float x, y, length;
  };
  // Lengths up to 0.2 give 0 and the rest is stretched over 0 to 1: 0.6 gives (0.6 - 0.2) / 0.8 =
  // 0.5. The corner (1, 1) has length 1.41 and is cut to 1.
  const Case cases[] = {{0.15f, 0.1f, 0}, {0.2f, 0, 0}, {0.6f, 0, 0.5f}, {1, 0, 1}, {0, -1, 1}, {1, 1, 1}, {0.6f, 0.8f, 1}};
  for (const Case& c : cases) {
    const engine::Vec2 v = engine::radial_dead_zone({c.x, c.y});
    EXPECT_NEAR(std::hypot(v.x, v.y), c.length, 1e-5) << c.x << ", " << c.y;
    if (c.length > 0) {
      EXPECT_NEAR(std::atan2(v.y, v.x), std::atan2(c.y, c.x), 1e-5) << "direction kept";
    }
  }
}

}  // namespace
