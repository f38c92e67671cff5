// Input state: edges last one frame, the first finger drives the pointer, pad values are bounded.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/input.h"

namespace {

using engine::Input;
using engine::InputEvent;
using K = InputEvent::Kind;

// Feeds hand-made events into a fresh Input and reads the state back. apply() changes the state at
// once, while begin_frame() drops the pressed and released edges and leaves what is held, so the
// place of begin_frame() among the events decides what a check sees. Finger events carry an id
// that ties moves and releases to the touch that began them.
InputEvent at(K k, float x, float y, int id = 0) {
  InputEvent e(k);
  e.position = {x, y};
  e.id = id;
  return e;
}

TEST(Input, MouseEdgesLastOneFrame) {
  Input in;
  in.apply(InputEvent(K::mouse_down));
  EXPECT_TRUE(in.mouse_pressed());
  EXPECT_TRUE(in.mouse_held());
  in.begin_frame();
  EXPECT_FALSE(in.mouse_pressed());
  EXPECT_TRUE(in.mouse_held());
  in.apply(InputEvent(K::mouse_up));
  EXPECT_TRUE(in.mouse_released());
  in.begin_frame();
  EXPECT_FALSE(in.mouse_released());
}

TEST(Input, FirstFingerDrivesThePointer) {
  Input in;
  in.apply(at(K::touch_down, 10, 20, 7));
  in.apply(at(K::touch_down, 300, 300, 8));
  auto p = in.pointer();
  EXPECT_TRUE(p.touch && p.pressed && p.held);
  EXPECT_EQ(p.position.x, 10);
  in.begin_frame();
  in.apply(at(K::touch_move, 15, 25, 7));
  in.apply(at(K::touch_move, 1, 1, 8));
  p = in.pointer();
  EXPECT_FALSE(p.pressed);
  EXPECT_EQ(p.position.x, 15);
  // The lifted finger drives the pointer until begin_frame(), so its release can still be seen;
  // then finger 8 leads from its last position, x = 1.
  in.apply(at(K::touch_up, 0, 0, 7));
  EXPECT_TRUE(in.pointer().released);
  in.begin_frame();
  EXPECT_EQ(in.touches().size(), 1u);
  EXPECT_EQ(in.pointer().position.x, 1) << "the remaining finger takes over";
}

TEST(Input, KeysAndPadButtons) {
  Input in;
  InputEvent k(K::key_down);
  k.key = "escape";
  in.apply(k);
  EXPECT_TRUE(in.key_pressed("escape"));
  in.apply(k);  // a repeat is not a new press
  // The press edge ends here while the key stays held, so the next key_down, with no key_up
  // between, starts no new edge.
  in.begin_frame();
  in.apply(k);
  EXPECT_FALSE(in.key_pressed("escape"));
  EXPECT_TRUE(in.key_held("escape"));

  InputEvent b(K::pad_down);
  b.code = int(engine::PadButton::action1);
  in.apply(b);
  EXPECT_TRUE(in.pad(0).pressed[0]);
  EXPECT_TRUE(in.any_pad_activity());
}

TEST(Input, BadPadEventsAreIgnored) {
  Input in;
  // The first two have a pad out of range, the next two an axis, the last two a value that is not
  // finite.
  struct Case { int id, code; float value; } cases[] = {
      {-1, 0, 0.5f}, {Input::max_pads, 0, 0.5f}, {0, -1, 0.5f}, {0, int(engine::PadAxis::count), 0.5f},
      {0, 0, std::nanf("")}, {0, 0, INFINITY}};
  for (const auto& c : cases) {
    InputEvent e(K::pad_axis);
    e.id = c.id;
    e.code = c.code;
    e.value = c.value;
    in.apply(e);
  }
  for (int i = 0; i < Input::max_pads; ++i)
    for (float v : in.pad(i).axis) EXPECT_EQ(v, 0);
  InputEvent big(K::pad_axis);
  big.value = 5;
  in.apply(big);
  EXPECT_EQ(in.pad(0).axis[0], 1) << "clamped";
}

}  // namespace
