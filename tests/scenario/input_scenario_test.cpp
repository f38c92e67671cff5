// The real program driven by scripted mouse, touch, keyboard and controller input: the input kind
// follows the last device used (a controller button winning a tie), a television starts in
// controller input, the stick steers the brush at its set speed up to the screen edge, a press
// sends the cursor's three messages in order, and the pots give the brush their colours.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace {

using testing_support::dumped_object;
using testing_support::Json;
using testing_support::parse_json;
using testing_support::read_text;
using testing_support::run_dots;
using testing_support::TempFolder;
using testing_support::write_text;

constexpr double screen_w = 1280, screen_h = 720;
// Half-extents of the brush's plane (17 in front of the camera, 60 degrees high).
const double plane_hy = 17.1 * std::tan(30 * 3.14159265358979 / 180), plane_hx = plane_hy * screen_w / screen_h;

struct Played {
  testing_support::RunResult result;
  Json dump;
  const Json& object(const std::string& path) const { return dumped_object(dump, path); }
  bool logged(const std::string& line) const {
    std::istringstream in(result.output);
    for (std::string l; std::getline(in, l);)
      if (l == line) return true;
    return false;
  }
  // The brush's place in screen pixels.
  double brush_px() const { return (object("app/cursor")["world"]["position"][0].n / plane_hx / 2 + 0.5) * screen_w; }
  double brush_py() const { return (object("app/cursor")["world"]["position"][1].n / plane_hy / 2 + 0.5) * screen_h; }
  double brush_scale() const { return object("app/cursor")["local"]["scale"][0].n; }
  // The bristles' colour as bytes.
  int bristle(int channel) const { return int(std::lround(object("app/cursor/color")["renderer"]["color"][channel].n * 255)); }
};

// Runs the game with `script`, after the frames in which it builds the play screen.
Played play(const std::string& script, std::vector<std::string> args = {}) {
  TempFolder dir;
  write_text(dir.file("script.txt"), "frames 5\n" + script);
  for (const char* a : {"--headless", "--data-dir"}) args.push_back(a);
  args.push_back(dir.file("data"));
  for (const std::string& a : {std::string("--script"), dir.file("script.txt"), std::string("--dump-scene"), dir.file("scene.json")})
    args.push_back(a);
  Played r;
  r.result = run_dots(args);
  r.dump = parse_json(read_text(dir.file("scene.json")));
  return r;
}

TEST(InputScenario, TheInputKindFollowsTheLastDeviceUsed) {
  // A finger hides the brush past the top right corner.
  Played touch = play("frames 2\ntouch_down 300 300\nframes 2\n");
  ASSERT_EQ(touch.result.status, 0) << touch.result.output;
  EXPECT_TRUE(touch.logged("Touch"));
  EXPECT_EQ(touch.brush_scale(), 0);
  EXPECT_NEAR(touch.object("app/cursor")["world"]["position"][0].n, plane_hx + 1, 1e-3);

  // A click with no finger down brings it back at the mouse.
  Played click = play("touch_down 300 300\nframes 1\ntouch_up\nframes 1\nmouse 200 100\nmouse_down\nframes 1\nmouse_up\nframes 1\n");
  EXPECT_TRUE(click.logged("Mouse"));
  EXPECT_EQ(click.brush_scale(), 1);
  EXPECT_NEAR(click.brush_px(), 200, 0.01);
  EXPECT_NEAR(click.brush_py(), 100, 0.01);

  // A finger and a controller button in the same frame: the controller wins, the cursor is centred.
  Played tie = play("frames 2\ntouch_down 300 300\npad_down action2\nframes 2\n");
  EXPECT_TRUE(tie.logged("Touch"));
  EXPECT_TRUE(tie.logged("Controller"));
  EXPECT_EQ(tie.brush_scale(), 1);
  EXPECT_NEAR(tie.brush_px(), 640, 0.01);
  EXPECT_NEAR(tie.brush_py(), 360, 0.01);
}

TEST(InputScenario, ATelevisionStartsInControllerInput) {
  Played tv = play("frames 5\n", {"--tv"});
  ASSERT_EQ(tv.result.status, 0) << tv.result.output;
  EXPECT_FALSE(tv.logged("Controller")) << "no button was needed";
  EXPECT_EQ(tv.brush_scale(), 1);
  EXPECT_NEAR(tv.brush_px(), 640, 0.01) << "the controller cursor in the centre";
  EXPECT_NEAR(tv.brush_py(), 360, 0.01);
  Played desk = play("frames 5\n");
  EXPECT_NEAR(desk.brush_px(), 0, 0.01) << "elsewhere the brush follows the mouse";
}

TEST(InputScenario, TheStickSteersAtTwoThirdsOfTheHeightASecondAndStopsAtTheEdge) {
  const std::string take = "pad_down action2\nframes 1\npad_up action2\npad_axis left_x 1\n";
  struct Rate {
    const char* dt;
    int frames;  // one second
  };
  for (const Rate& rate : {Rate{"0.0166666667", 60}, Rate{"0.0333333333", 30}}) {
    const char* dt = rate.dt;
    Played r = play(take + "frames " + std::to_string(rate.frames) + "\n", {"--dt", dt});
    ASSERT_EQ(r.result.status, 0) << r.result.output;
    EXPECT_NEAR(r.brush_px() - 640, 0.648 * screen_h, 0.05) << "frame time " << dt;
    EXPECT_NEAR(r.brush_py(), 360, 0.01);
  }
  Played edge = play(take + "frames 200\n");
  EXPECT_NEAR(edge.brush_px(), screen_w, 0.01) << "at the right edge, not past it";
  Played paused = play(take + "focus lost\nframes 30\n");
  EXPECT_EQ(paused.brush_px(), 640) << "a frozen game (time scale 0) does not move it";
}

TEST(InputScenario, APressOverAColliderSendsOverDownAndUpInOrder) {
  TempFolder dir;
  write_text(dir.file("script.txt"), "frames 2\npad_down action1\nframes 1\npad_up action1\nframes 1\n");
  const auto r = run_dots({"--headless", "--scene", "probe", "--script", dir.file("script.txt")});
  ASSERT_EQ(r.status, 0) << r.output;
  std::vector<std::string> got;
  std::istringstream in(r.output);
  for (std::string l; std::getline(in, l);) {
    if (l.find(" target On") != std::string::npos || l == "click" || l == "click up") got.push_back(l);
  }
  EXPECT_EQ(got, (std::vector<std::string>{"probe 3 target OnOver", "click", "probe 3 target OnDown",
                                           "probe 4 target OnOver", "click up", "probe 4 target OnUp"}))
      << r.output;
}

TEST(InputScenario, PotsGiveTheBrushTheirColours) {
  // Mouse: press pot 7 (pink).
  Played mouse = play("frames 70\npoint color7\nmouse_down\nframes 1\nmouse_up\nframes 240\n", {"--pref", "mode=3"});
  ASSERT_EQ(mouse.result.status, 0) << mouse.result.output;
  EXPECT_EQ(mouse.bristle(0), 255);
  EXPECT_EQ(mouse.bristle(1), 20);
  EXPECT_EQ(mouse.bristle(2), 147);
  EXPECT_NEAR(mouse.object("app/colors-right/color7")["local"]["scale"][0].n, 1.15, 1e-6) << "hovered";

  // Controller: steer from the centre onto pot 4 (purple, left strip, middle; the strip stands out
  // at 16 : 9) and press.
  Played pad = play("frames 70\npad_down action2\nframes 1\npad_up action2\npad_axis left_x -1\nframes 42\n"
                 "pad_axis left_x 0\npad_down action1\nframes 1\npad_up action1\nframes 240\n",
                 {"--pref", "mode=3"});
  EXPECT_TRUE(pad.logged("click"));
  EXPECT_EQ(pad.bristle(0), 128);
  EXPECT_EQ(pad.bristle(1), 0);
  EXPECT_EQ(pad.bristle(2), 128);

  // Under controller input a mouse press on a pot is not taken (it only brings the mouse back).
  Played ignored = play("frames 70\npad_down action2\nframes 1\npad_up action2\npoint color1\nmouse_down\nframes 1\n"
                     "mouse_up\nframes 240\n",
                     {"--pref", "mode=3"});
  EXPECT_TRUE(ignored.logged("Mouse"));
  EXPECT_EQ(ignored.bristle(0), 255) << "still the clean brush";
  EXPECT_EQ(ignored.bristle(1), 255);
}

}  // namespace
