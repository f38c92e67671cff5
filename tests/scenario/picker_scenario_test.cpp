// The colour picker in the real program: a long hold on a pot opens it with the mouse, a finger and
// the controller, a short one does not; a release on a swatch keeps the colour for the pot of this
// page, replays the pot and gives the brush that colour; undo takes the page's own colours back;
// Back closes the picker and leaves the game running.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/scenario/menus_scenario.h"

namespace {

using namespace menus_scenario;

// Colouring without dots: the pots are there from the start.
const std::vector<std::string> colouring{"mode=3"};
const std::vector<std::string> on_tv{"--tv"};
constexpr int screen_w = 1280, screen_h = 720;
// More than the pot's long press (0.8 s), and well less.
constexpr int long_hold = 60, short_hold = 20;
const std::string pot = "color3", pot_path = "app/colors-right/color3";

enum class Device { mouse, finger, controller, keyboard };

// Where the pot is on the screen, from a first run that only builds the play screen.
menus_scenario::Pixel pot_pixel() {
  TempFolder data;
  const auto r = run(data, settle, colouring);
  return menus_scenario::screen_pixel(r.scene, pot_path + "/banka-col", screen_w, screen_h);
}

std::string hold_pot(Device device, int frames) {
  const std::string held = "frames " + std::to_string(frames) + "\n";
  switch (device) {
    case Device::mouse: return "point " + pot + "\nframes 1\nmouse_down\n" + held + "mouse_up\nframes 1\n";
    case Device::finger: {
      const auto at = pot_pixel();
      const std::string xy = std::to_string(std::lround(at.x)) + " " + std::to_string(std::lround(at.y));
      return "touch_down " + xy + "\nframes 1\ntouch_move " + xy + "\n" + held + "touch_up\nframes 1\n";
    }
    case Device::controller:
      // The television's brush starts in the middle of the screen.
      return steer({screen_w / 2.0, screen_h / 2.0}, pot_pixel(), screen_h) + "pad_down action1\n" + held +
             "pad_up action1\nframes 1\n";
    case Device::keyboard:
      return steer({screen_w / 2.0, screen_h / 2.0}, pot_pixel(), screen_h, Steering::arrow_keys) +
             "key_down return\n" + held + "key_up return\nframes 1\n";
  }
  return "";
}

struct HoldCase {
  const char* name;
  Device device;
  int frames;
  bool opens;
};

class PickerOpening : public ::testing::TestWithParam<HoldCase> {};

TEST_P(PickerOpening, OnlyALongHoldOnAPotOpensThePicker) {
  const HoldCase c = GetParam();
  TempFolder data;
  const auto r = run(data, std::string(settle) + hold_pot(c.device, c.frames) + past_animation, colouring,
                     c.device == Device::controller || c.device == Device::keyboard ? on_tv : std::vector<std::string>{});
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_EQ(r.prefs["m3c_0"].as_int(), 0) << "nothing was painted";
  EXPECT_EQ(exists(r.scene, picker), c.opens) << r.result.output;
}

INSTANTIATE_TEST_SUITE_P(Devices, PickerOpening,
                         ::testing::Values(HoldCase{"mouse_long", Device::mouse, long_hold, true},
                                           HoldCase{"mouse_short", Device::mouse, short_hold, false},
                                           HoldCase{"finger_long", Device::finger, long_hold, true},
                                           HoldCase{"finger_short", Device::finger, short_hold, false},
                                           HoldCase{"controller_long", Device::controller, long_hold, true},
                                           HoldCase{"controller_short", Device::controller, short_hold, false},
                                           HoldCase{"keyboard_long", Device::keyboard, long_hold, true}),
                         [](const auto& info) { return std::string(info.param.name); });

const std::string open_picker = std::string(settle) + hold_pot(Device::mouse, long_hold) + past_animation;
// The middle of the continuous swatch, pressed and released.
const std::string choose_analog = press("analog");
// Long enough for a pot's appear animation (a second) and for the brush to ease into a new colour.
const std::string settled = "frames 180\n";

std::vector<double> colour_of(const Json& scene, const std::string& path) {
  std::vector<double> c;
  for (const Json& v : dumped_object(scene, path)["renderer"]["color"].a) c.push_back(v.n);
  return c;
}

// A stored custom colour: the pot in the low byte, then red, green and blue.
struct StoredColour {
  int pot, r, g, b;
};
StoredColour stored_colour(const Json& prefs, const std::string& key) {
  const auto v = std::uint32_t(prefs[key].as_int());
  return {int(v & 0xff), int(v >> 8 & 0xff), int(v >> 16 & 0xff), int(v >> 24 & 0xff)};
}

// Within a byte: the brush eases into a colour and may stop one step short of it.
void expect_colour(const std::vector<double>& got, double r, double g, double b, const std::string& what) {
  constexpr double one_step = 1.01;
  ASSERT_EQ(got.size(), 4u) << what;
  EXPECT_NEAR(got[0] * 255, r, one_step) << what;
  EXPECT_NEAR(got[1] * 255, g, one_step) << what;
  EXPECT_NEAR(got[2] * 255, b, one_step) << what;
  EXPECT_NEAR(got[3], 1, 1e-6) << what << ": a chosen colour is opaque";
}

TEST(PickerScenario, AColourChosenOnASwatchIsKeptForThePotAndTakenByTheBrush) {
  TempFolder data;
  const auto r = run(data, open_picker + choose_analog + "frames 5\n", colouring);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  ASSERT_EQ(r.prefs["cc_0"].as_int(), 1) << "one colour of its own on page 1\n" << r.result.output;
  const StoredColour c = stored_colour(r.prefs, "cca_0_0");
  EXPECT_EQ(c.pot, 3) << "kept for the pot that was held";
  expect_colour(colour_of(r.scene, pot_path + "/lenta"), c.r, c.g, c.b, "the pot");
  EXPECT_LT(dumped_object(r.scene, pot_path)["local"]["scale"][0].n, 0.5) << "the pot grows in again from nothing";
  EXPECT_TRUE(exists(r.scene, picker)) << "still closing";

  TempFolder later;
  const auto gone = run(later, open_picker + choose_analog + settled, colouring);
  EXPECT_FALSE(exists(gone.scene, picker));
  EXPECT_NEAR(dumped_object(gone.scene, pot_path)["local"]["scale"][0].n, 1, 1e-3) << "and is back at rest";
  expect_colour(colour_of(gone.scene, "app/cursor/color"), c.r, c.g, c.b, "the brush");
}

TEST(PickerScenario, UndoTakesThePagesOwnColoursBack) {
  TempFolder before_dir;
  const auto before = run(before_dir, open_picker, colouring);
  EXPECT_FALSE(exists(before.scene, std::string(picker) + "/undo")) << "no colours of its own yet";
  const auto original = colour_of(before.scene, "app/cursor/color");

  TempFolder data;
  const auto chosen = open_picker + choose_analog + settled + hold_pot(Device::mouse, long_hold) + past_animation;
  const auto with_undo = run(data, chosen, colouring);
  ASSERT_TRUE(exists(with_undo.scene, std::string(picker) + "/undo")) << with_undo.result.output;

  TempFolder undone_dir;
  const auto undone = run(undone_dir, chosen + press("undo") + settled, colouring);
  ASSERT_EQ(undone.result.status, 0) << undone.result.output;
  EXPECT_FALSE(exists(undone.scene, picker));
  EXPECT_EQ(undone.prefs["cc_0"].type == Json::Type::null ? 0 : undone.prefs["cc_0"].as_int(), 0)
      << undone.result.output;
  EXPECT_EQ(undone.prefs["cca_0_0"].type, Json::Type::null);
  ASSERT_EQ(original.size(), 4u);
  expect_colour(colour_of(undone.scene, "app/cursor/color"), original[0] * 255, original[1] * 255, original[2] * 255,
                "the brush has the pot's own colour again");
  EXPECT_EQ(colour_of(undone.scene, pot_path + "/lenta"), colour_of(before.scene, pot_path + "/lenta"));
}

TEST(PickerScenario, BackClosesThePickerAndKeepsTheColours) {
  TempFolder data;
  const auto r = run(data, open_picker + escape() + past_animation, colouring, {"--frames", "300"});
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_EQ(r.scene["frame"].as_int(), 300) << "the game went on";
  EXPECT_FALSE(exists(r.scene, picker));
  EXPECT_EQ(r.prefs["cca_0_0"].type, Json::Type::null) << "nothing chosen";
}

TEST(PickerScenario, TheCompactLayoutIsLarger) {
  TempFolder normal_dir, compact_dir;
  const auto normal = run(normal_dir, open_picker, colouring);
  auto compact_store = colouring;
  compact_store.push_back("small=1");
  const auto compact = run(compact_dir, open_picker, compact_store);
  const std::string analog = std::string(picker) + "/analog";
  ASSERT_TRUE(exists(compact.scene, analog)) << compact.result.output;
  EXPECT_GT(dumped_object(compact.scene, analog)["world"]["scale"][0].n,
            dumped_object(normal.scene, analog)["world"]["scale"][0].n * 1.2);
}

}  // namespace
