#include "engine/host/web/pad_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::HostEvent;
using engine::InputEvent;
using engine::web::PadReader;
using engine::web::PadSample;
namespace sp = engine::web::standard_pad;

const char* button_name(int code) {
  static const char* names[] = {"action1", "action2", "action3", "action4", "command", "back", "left_shoulder",
                                "right_shoulder", "left_trigger", "right_trigger", "dpad_up", "dpad_down",
                                "dpad_left", "dpad_right"};
  return names[code];
}

const char* axis_name(int code) {
  static const char* names[] = {"left_x", "left_y", "right_x", "right_y", "dpad_x", "dpad_y", "left_trigger",
                                "right_trigger"};
  return names[code];
}

// The events as short lines: "connected 0", "down 0 action1", "axis 0 left_y -1".
std::vector<std::string> lines(const std::vector<HostEvent>& events) {
  std::vector<std::string> out;
  for (const HostEvent& h : events) {
    const InputEvent& e = h.input;
    std::ostringstream s;
    switch (e.kind) {
      case InputEvent::Kind::pad_connected: s << "connected " << e.id; break;
      case InputEvent::Kind::pad_disconnected: s << "disconnected " << e.id; break;
      case InputEvent::Kind::pad_down: s << "down " << e.id << " " << button_name(e.code); break;
      case InputEvent::Kind::pad_up: s << "up " << e.id << " " << button_name(e.code); break;
      case InputEvent::Kind::pad_axis: s << "axis " << e.id << " " << axis_name(e.code) << " " << e.value; break;
      default: s << "other"; break;
    }
    out.push_back(s.str());
  }
  return out;
}

PadSample pad() {
  PadSample p;
  p.connected = true;
  return p;
}

class PadReaderTest : public ::testing::Test {
 protected:
  // One sample of the browser's pads; the events it gives.
  std::vector<std::string> read(const std::vector<PadSample>& pads) {
    std::vector<HostEvent> out;
    reader.read(pads, out);
    return lines(out);
  }
  using L = std::vector<std::string>;
  PadReader reader;
};

TEST_F(PadReaderTest, ButtonsGoDownAndUpOnceEach) {
  EXPECT_EQ(read({pad()}), L({"connected 0"}));
  PadSample p = pad();
  p.pressed[sp::a] = true;
  p.pressed[sp::start] = true;
  EXPECT_EQ(read({p}), L({"down 0 action1", "down 0 command"}));
  EXPECT_EQ(read({p}), L{});  // held: nothing new
  p.pressed[sp::a] = false;
  p.pressed[sp::select] = true;
  p.pressed[sp::home] = true;  // the engine has no home button
  EXPECT_EQ(read({p}), L({"up 0 action1", "down 0 back"}));
}

TEST_F(PadReaderTest, TheDirectionPadIsAlsoTwoAxes) {
  read({pad()});
  PadSample p = pad();
  p.pressed[sp::dpad_left] = true;
  EXPECT_EQ(read({p}), L({"down 0 dpad_left", "axis 0 dpad_x -1"}));
  p.pressed[sp::dpad_up] = true;
  EXPECT_EQ(read({p}), L({"down 0 dpad_up", "axis 0 dpad_y 1"}));
  p.pressed[sp::dpad_left] = false;
  EXPECT_EQ(read({p}), L({"up 0 dpad_left", "axis 0 dpad_x 0"}));
}

TEST_F(PadReaderTest, SticksPointUpPositiveAndIgnoreJitter) {
  read({pad()});
  PadSample p = pad();
  p.axes[sp::left_y] = 1;  // pushed down, in the browser's terms
  p.axes[sp::right_x] = 0.5f;
  EXPECT_EQ(read({p}), L({"axis 0 left_y -1", "axis 0 right_x 0.5"}));
  p.axes[sp::right_x] = 0.501f;  // noise
  EXPECT_EQ(read({p}), L{});
  p.axes[sp::right_x] = 0.503f;
  EXPECT_EQ(read({p}), L{});
  p.axes[sp::right_x] = 0.505f;  // small steps add up
  EXPECT_EQ(read({p}).size(), 1u);
  p.axes[sp::right_x] = 0.001f;
  p.axes[sp::left_y] = 0;
  EXPECT_EQ(read({p}), L({"axis 0 left_y 0", "axis 0 right_x 0.001"}));
  p.axes[sp::right_x] = 0;  // back at rest is always told
  EXPECT_EQ(read({p}), L({"axis 0 right_x 0"}));
}

TEST_F(PadReaderTest, TriggersAreAxesAndButtonsThatDoNotChatter) {
  read({pad()});
  PadSample p = pad();
  const struct { float value; std::vector<std::string> events; } steps[] = {
      {0.3f, {"axis 0 left_trigger 0.3"}},
      {0.6f, {"axis 0 left_trigger 0.6", "down 0 left_trigger"}},
      {0.45f, {"axis 0 left_trigger 0.45"}},  // not yet let go
      {0.55f, {"axis 0 left_trigger 0.55"}},  // not pressed again
      {0.35f, {"axis 0 left_trigger 0.35", "up 0 left_trigger"}},
  };
  for (const auto& s : steps) {
    p.value[sp::left_trigger] = s.value;
    EXPECT_EQ(read({p}), s.events) << "trigger at " << s.value;
  }
}

TEST_F(PadReaderTest, PadsTakeFreeSlotsInOrderOfArrival) {
  PadSample none;
  // The browser's indices have gaps; the engine's slots do not.
  EXPECT_EQ(read({none, none, pad()}), L({"connected 0"}));
  EXPECT_EQ(read({pad(), none, pad()}), L({"connected 1"}));
  // Unplugging frees the slot; the next pad takes it, in the same sample.
  PadSample pressed = pad();
  pressed.pressed[sp::b] = true;
  EXPECT_EQ(read({pad(), none, none, pressed}), L({"disconnected 0", "connected 0", "down 0 action2"}));
}

TEST_F(PadReaderTest, APadBeyondTheLastSlotWaitsForOne) {
  std::vector<PadSample> five(5, pad());
  EXPECT_EQ(read(five), L({"connected 0", "connected 1", "connected 2", "connected 3"}));
  five[1].connected = false;
  EXPECT_EQ(read(five), L({"disconnected 1", "connected 1"}));
  // A pad that vanishes from the list altogether is gone too.
  EXPECT_EQ(read({}), L({"disconnected 0", "disconnected 1", "disconnected 2", "disconnected 3"}));
}

TEST_F(PadReaderTest, AReturningPadStartsFromRest) {
  PadSample p = pad();
  p.pressed[sp::x] = true;
  read({p});
  read({});
  // Held while plugged back in: a fresh press, not a stale release.
  EXPECT_EQ(read({p}), L({"connected 0", "down 0 action3"}));
}

}  // namespace
