// The corner buttons in the real program: where they stand on screens of every shape and after a
// resize, the eraser that shows only on a page with progress and erases it, the palette button that
// waits for a pot, the settings button that waits for the parental gate, and the icons' hover play.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/scenario/menus_scenario.h"

namespace {

using namespace menus_scenario;

constexpr double pi = 3.14159265358979;
// The layout asks for the view's edges at depth -39 (left) and 39 (top); the builders measure an
// edge a tenth of a unit further along the depth, so the left edge is taken 38.9 from the camera
// and the top one 39.1.
constexpr double left_edge_distance = 38.9, top_edge_distance = 39.1;
constexpr double button_half = 2;
const char* const corner_buttons[] = {"settings-button", "pages-button", "palitra-button", "clean-button"};

const Json& button(const Json& scene, const std::string& name) { return dumped_object(scene, "app/buttons/" + name); }

// The view's half-height at `distance` from the camera, from its vertical field of view (it widens
// on screens held upright).
double half_height(const Json& scene, double distance) {
  return distance * std::tan(dumped_object(scene, "camera")["camera"]["fov"].n * pi / 360);
}
double scale_x(const Json& o) { return o["local"]["scale"][0].n; }

struct ScreenCase {
  int width, height;
  double strip_offset;  // how far the right strip stands out
};

class CornerButtonsOnEveryScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CornerButtonsOnEveryScreen, StandInTheCornersInsideTheScreen) {
  const ScreenCase c = GetParam();
  TempFolder data;
  const auto r = run(data, std::string(settle) + "frames 40\n", {},
                     {"--size", std::to_string(c.width) + "x" + std::to_string(c.height)});
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  const double hh = half_height(r.scene, top_edge_distance),
               hw = half_height(r.scene, left_edge_distance) * c.width / c.height;
  const double expected_x[] = {-1, 1, -1, 1}, expected_y[] = {1, -1, -1, 1};
  for (int i = 0; i < 4; ++i) {
    const Json& p = button(r.scene, corner_buttons[i])["world"]["position"];
    ASSERT_EQ(p.type, Json::Type::array) << corner_buttons[i];
    EXPECT_NEAR(p[0].n, expected_x[i] * (hw - 2.2), 0.05) << corner_buttons[i];
    EXPECT_NEAR(p[1].n, expected_y[i] * (hh - 2.2), 0.05) << corner_buttons[i];
    EXPECT_LT(std::fabs(p[0].n) + button_half, hw) << corner_buttons[i] << " inside the screen";
    EXPECT_LT(std::fabs(p[1].n) + button_half, hh) << corner_buttons[i] << " inside the screen";
    EXPECT_NEAR(p[2].n, -61, 1e-4);
  }
  EXPECT_NEAR(dumped_object(r.scene, "app/colors-right")["local"]["position"][0].n, c.strip_offset, 1e-3);
  EXPECT_NEAR(dumped_object(r.scene, "app/colors-left")["local"]["position"][0].n, -c.strip_offset, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, CornerButtonsOnEveryScreen,
                         ::testing::Values(ScreenCase{1280, 720, 1.22}, ScreenCase{720, 1280, 0},
                                           ScreenCase{1024, 768, 0}, ScreenCase{2560, 1440, 1.22}));

TEST(CornerButtons, FollowAResizeInTheSameFrame) {
  TempFolder data;
  const auto r = run(data, std::string(settle) + "frames 40\nresize 1024 768\nframes 1\n");
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  const double hw = half_height(r.scene, left_edge_distance) * 1024 / 768;
  EXPECT_NEAR(button(r.scene, "settings-button")["world"]["position"][0].n, -(hw - 2.2), 0.05);
  EXPECT_NEAR(dumped_object(r.scene, "app/colors-right")["local"]["position"][0].n, 0, 1e-3);
}

TEST(CornerButtons, TheEraserShowsOnceAPageHasProgressAndErasesIt) {
  const std::string first_dots =
      std::string(settle) + "point level/1\nframes 1\nmouse_down\nframes 1\npoint level/2\nframes 2\nmouse_up\nframes 40\n";
  TempFolder fresh;
  const auto before = run(fresh, std::string(settle) + "frames 40\n");
  EXPECT_EQ(scale_x(button(before.scene, "clean-button")), 0) << "hidden on a fresh page";
  EXPECT_EQ(scale_x(button(before.scene, "settings-button")), 4);
  EXPECT_EQ(scale_x(button(before.scene, "pages-button")), 4);

  TempFolder played;
  const auto joined = run(played, first_dots);
  EXPECT_EQ(joined.prefs["d_0"].as_int(), 2) << joined.result.output;
  EXPECT_EQ(scale_x(button(joined.scene, "clean-button")), 4) << "grown back after the first dot";

  TempFolder erased_dir;
  const auto erased = run(erased_dir, first_dots + press("clean-button") + "frames 40\n");
  EXPECT_EQ(erased.prefs["d_0"].as_int(), 0) << "the dot progress is erased";
  EXPECT_EQ(scale_x(button(erased.scene, "clean-button")), 0) << "and the eraser hides again";
  EXPECT_TRUE(exists(erased.scene, "app/level/1")) << "the page was built again from its first dot";
  EXPECT_EQ(dumped_object(erased.scene, "app/bg-level")["renderer"]["texture"].s, "interface.pak/void")
      << "no lines drawn";
}

TEST(CornerButtons, InColouringOnlyModeTheEraserTakesTheColoursAndKeepsThePage) {
  const std::string painted = std::string(settle) + press("color2") + "mouse 640 360\nframes 1\nmouse_down\nframes 1\n"
                              "mouse_up\nframes 40\n";
  TempFolder data;
  const auto r = run(data, painted + press("clean-button") + "frames 40\n", {"mode=3"});
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_EQ(r.prefs["m3c_0"].as_int(), 0) << "the colours are erased";
  const Json& brush = dumped_object(r.scene, "app/cursor/color")["renderer"]["color"];
  EXPECT_LT(brush[1].n, 0.5) << "the pots were not built again: the brush keeps its red";
}

TEST(CornerButtons, ThePaletteButtonWaitsForAPot) {
  TempFolder hidden_dir;
  const auto hidden = run(hidden_dir, std::string(settle) + "frames 40\n" + press("palitra-button") + "frames 40\n",
                          {"mode=3"});
  EXPECT_EQ(scale_x(button(hidden.scene, "palitra-button")), 0);
  EXPECT_FALSE(exists(hidden.scene, menus_scenario::picker)) << "a hidden button opens nothing";

  TempFolder shown_dir;
  const auto shown = run(shown_dir, std::string(settle) + press("color5") + "frames 40\n" + press("palitra-button") +
                                        "frames 40\n",
                         {"mode=3"});
  EXPECT_TRUE(exists(shown.scene, menus_scenario::picker)) << shown.result.output;
}

TEST(CornerButtons, AnIconPlaysWhileThePointerIsOverItsButton) {
  TempFolder data;
  const auto r = run(data, std::string(settle) + "point settings-button\nframes 10\n");
  const double turned = dumped_object(r.scene, "app/buttons/settings-button/settings-animate")["local"]["rotation"][2].n;
  EXPECT_NEAR(turned, 40.0 * 10 / 60, 40.0 / 60) << "the cog turns at 40 degrees a second";
}

}  // namespace
