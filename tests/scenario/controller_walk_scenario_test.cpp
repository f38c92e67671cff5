// A walk through every menu with the controller alone, as on a television: the gate, the settings
// and each of their submenus, the about panel, the pages menu and its two submenus (colouring
// chosen in the play-mode one), and the colour picker of a pot; it ends back on the play screen
// with no menu left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenario/gate_scenario.h"
#include "tests/scenario/menus_scenario.h"

namespace {

using namespace menus_scenario;
using namespace gate_scenario;

constexpr int w = 1280, h = 720;
// Longer than a pot's long press (0.8 s); a pot takes a second to appear after the page reloads.
constexpr int long_hold = 60;
constexpr const char* pots_appeared = "frames 120\n";

// The walk so far: its script and where the brush stands; each step looks at the screen the
// script leaves and steers the brush onto the next button.
class Walk {
 public:
  const std::vector<std::string> tv{"--tv"};
  std::string script = settle;
  Pixel at{w / 2.0, h / 2.0};

  puzzle_scenario::GameRun now() const {
    TempFolder data;
    return run(data, script, {}, tv);
  }
  // Steers onto the object `path` of the screen now and presses the primary button.
  void press_on(const std::string& path) {
    const Pixel to = screen_pixel(now().scene, path, w, h);
    script += steer(at, to, h) + primary_press(Steering::stick);
    at = to;
  }
  // Steers onto the object `path` and holds the primary button down for `frames`.
  void hold_on(const std::string& path, int frames) {
    const Pixel to = screen_pixel(now().scene, path, w, h);
    script += steer(at, to, h) + "pad_down action1\nframes " + std::to_string(frames) + "\npad_up action1\nframes 1\n";
    at = to;
  }
  void pad(const char* button) {
    script += std::string("pad_down ") + button + "\nframes 1\npad_up " + button + "\nframes 1\n";
  }
  void settle_menu() { script += std::string(past_animation) + past_animation; }
  // The menu `menu` is on screen now.
  void expect_on_screen(const std::string& menu) {
    const auto r = now();
    ASSERT_TRUE(exists(r.scene, menu)) << menu << "\n" << r.result.output;
  }
  // Back, and the menu's closing.
  void back() {
    pad("back");
    settle_menu();
  }
  // The pages menu from its controller shortcut, then its button `button`, which opens `menu`.
  void pages_submenu(const char* button, const std::string& menu) {
    pad("action4");
    settle_menu();
    ASSERT_NO_FATAL_FAILURE(expect_on_screen(pages_menu));
    ASSERT_NO_FATAL_FAILURE(press_to(std::string(pages_menu) + "/" + button, menu));
  }
  // Presses the button `path` and waits for `menu` to be on screen.
  void press_to(const std::string& path, const std::string& menu) {
    press_on(path);
    settle_menu();
    expect_on_screen(menu);
  }
};

TEST(ControllerWalk, EveryMenuOpensAndClosesWithTheControllerAloneAndThePlayScreenIsLeftBare) {
  Walk walk;
  walk.pad("command");
  walk.settle_menu();
  ASSERT_NO_FATAL_FAILURE(walk.expect_on_screen(gate));
  for (int d : named_digits(walk.now().scene)) walk.press_on(std::string(gate) + "/mnum" + std::to_string(d));
  walk.settle_menu();
  ASSERT_NO_FATAL_FAILURE(walk.expect_on_screen(settings));

  // The about panel and back to the settings with its close button.
  ASSERT_NO_FATAL_FAILURE(walk.press_to(std::string(settings) + "/r2b4", "app/menu/About"));
  ASSERT_NO_FATAL_FAILURE(walk.press_to("app/menu/About/close", settings));

  // The arithmetic submenu, left with Back.
  ASSERT_NO_FATAL_FAILURE(walk.press_to(std::string(settings) + "/r1b4", "app/menu/SettingsMath"));
  walk.back();

  // The pages menu and each of its submenus: the dot-style one left with Back, then colouring
  // without dots chosen in the play-mode one (whose pages menu has no dot style to offer).
  ASSERT_NO_FATAL_FAILURE(walk.pages_submenu("r2b6", "app/menu/SettingsDot"));
  walk.back();
  ASSERT_NO_FATAL_FAILURE(walk.pages_submenu("r1b6", "app/menu/SettingsMode"));
  walk.press_on("app/menu/SettingsMode/r2b3");
  walk.script += pots_appeared;

  // The colour picker: a long hold on a pot, left with Back.
  walk.hold_on("app/colors-right/color3/banka-col", long_hold);
  walk.settle_menu();
  ASSERT_NO_FATAL_FAILURE(walk.expect_on_screen(picker));
  walk.back();

  const auto end = walk.now();
  ASSERT_EQ(end.result.status, 0) << end.result.output;
  EXPECT_FALSE(end.result.output.find("not in this build yet") != std::string::npos) << end.result.output;
  for (const auto& o : end.scene["objects"].a) {
    const std::string& p = o["path"].s;
    EXPECT_FALSE(p.rfind("app/menu/", 0) == 0) << "left under menu: " << p;
  }
  EXPECT_TRUE(exists(end.scene, "app/level")) << "the play screen";
  EXPECT_TRUE(exists(end.scene, "app/colors-right/color3")) << "with its pots, for colouring";
  EXPECT_EQ(end.prefs["mode"].as_int(), 3) << "the play mode chosen on the way";
}

}  // namespace
