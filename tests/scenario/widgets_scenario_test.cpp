// The menu widgets in the real program (`dots --scene widgets`, frames of 1/16 s): a test panel
// opens over the game and its backdrop, closes on the Back key, on a press on the backdrop, and
// hands over to the next panel; the scene dumps follow the animations frame by frame.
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

constexpr const char* panel = "app/menu/WidgetsPanel";
constexpr const char* backdrop = "app/menu/bg";
constexpr const char* marker = "app/menu/menu-exist";
constexpr int half_second = 8;  // frames of 1/16 s
constexpr double pi = 3.14159265358979;

// The frames at which a test panel built itself, from the program's log.
std::vector<long> built_frames(const std::string& output) {
  std::vector<long> frames;
  std::istringstream in(output);
  const std::string prefix = "widgets panel built at frame ";
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) frames.push_back(std::stol(line.substr(prefix.size())));
  return frames;
}

// How many log lines are exactly `line`.
int count_lines(const std::string& output, const std::string& line) {
  int n = 0;
  std::istringstream in(output);
  for (std::string l; std::getline(in, l);) n += l == line;
  return n;
}

constexpr const char* button_sound = "Sound sound.pak/button volume 1";

bool exists(const Json& dump, const std::string& path) { return dumped_object(dump, path).type != Json::Type::null; }

// Every dumped object with this path (a text and its shadow share one).
std::vector<const Json*> all_at(const Json& dump, const std::string& path) {
  std::vector<const Json*> out;
  for (const Json& o : dump["objects"].a)
    if (o["path"].s == path) out.push_back(&o);
  return out;
}

double vertex_alpha(const Json& dump, const std::string& path) {
  return dumped_object(dump, path)["renderer"]["vertex_color"][3].n;
}

void expect_scale(const Json& o, double x, double y, double z, const char* what) {
  const Json& s = o["local"]["scale"];
  EXPECT_NEAR(s[0].n, x, 1e-4) << what;
  EXPECT_NEAR(s[1].n, y, 1e-4) << what;
  EXPECT_NEAR(s[2].n, z, 1e-4) << what;
}

class WidgetsScene : public ::testing::Test {
 protected:
  // The frame on which the first panel built itself (the game makes its "menu" a few frames in);
  // its frame's first frame is the next one.
  static long build_frame() {
    static const long frame = [] {
      TempFolder dir;
      auto r = run_dots({"--headless", "--scene", "widgets", "--data-dir", dir.path(), "--dt", "0.0625", "--frames", "30"});
      const auto f = built_frames(r.output);
      return r.status == 0 && !f.empty() ? f.front() : -1L;
    }();
    return frame;
  }
  void SetUp() override { ASSERT_GT(build_frame(), 0) << "no test panel was built"; }

  // Runs the scene for `frames` frames, or with `script` when given, and reads the scene dump.
  Json run(long frames, const std::string& script = "") {
    std::vector<std::string> args{"--headless", "--scene", "widgets", "--data-dir", dir.path(), "--dt", "0.0625",
                                  "--dump-scene", dir.file("scene.json")};
    if (script.empty()) {
      args.insert(args.end(), {"--frames", std::to_string(frames)});
    } else {
      write_text(dir.file("script.txt"), script);
      args.insert(args.end(), {"--script", dir.file("script.txt")});
    }
    result = run_dots(args);
    EXPECT_EQ(result.status, 0) << result.output;
    return parse_json(read_text(dir.file("scene.json")));
  }
  // A script that waits until the panel is fully open, then does `then`.
  std::string when_open(const std::string& then) const {
    return "frames " + std::to_string(build_frame() + 1 + half_second + 2) + "\n" + then;
  }

  TempFolder dir;
  testing_support::RunResult result;
};

TEST_F(WidgetsScene, PanelGrowsInOverHalfASecondWhileTheBackdropDims) {
  const long first = build_frame() + 1;
  Json d = run(first);
  expect_scale(dumped_object(d, panel), 0, 0, 0, "first frame");
  EXPECT_NEAR(vertex_alpha(d, backdrop), 0, 1e-6);
  EXPECT_TRUE(exists(d, marker)) << "the marker exists from the panel's first frame";

  d = run(first + half_second / 2);
  // From (0, 0, 1) towards (1, 1, 1) at u = sin(pi / 4): the direction turns by u of the angle
  // between them while the length grows from 1 to the square root of 3.
  const double u = std::sin(pi / 4), turned = std::acos(1 / std::sqrt(3.0)) * u, length = 1 + (std::sqrt(3.0) - 1) * u;
  const double side = length * std::sin(turned) / std::sqrt(2.0);
  expect_scale(dumped_object(d, panel), side, side, length * std::cos(turned), "a quarter second in");
  EXPECT_NEAR(vertex_alpha(d, backdrop), 0.2, 1e-5);

  d = run(first + half_second);
  expect_scale(dumped_object(d, panel), 1, 1, 1, "half a second in: full size");
  EXPECT_NEAR(vertex_alpha(d, backdrop), 0.4, 1e-5);
  EXPECT_NEAR(vertex_alpha(d, std::string(panel) + "/close"), 0.75, 1e-6) << "buttons rest at 0.75";
}

TEST_F(WidgetsScene, TextsAreNamedAfterThemselvesAndComeInPairs) {
  const Json d = run(build_frame() + 1 + half_second);
  const auto close = all_at(d, std::string(panel) + "/close/Close");
  ASSERT_EQ(close.size(), 2u) << "shadow and foreground";
  EXPECT_EQ((*close[0])["text"]["value"].s, "Close");
  EXPECT_NEAR((*close[0])["text"]["color"][0].n, 198.0 / 255, 1e-6) << "shadow in the button's dark red";
  EXPECT_NEAR((*close[1])["text"]["color"][0].n, 245.0 / 255, 1e-6) << "foreground in cream";
  EXPECT_LT((*close[0])["renderer"]["queue"].n, (*close[1])["renderer"]["queue"].n) << "the shadow is drawn first";
  const auto title = all_at(d, std::string(panel) + "/Dots");
  ASSERT_EQ(title.size(), 2u);
  EXPECT_NEAR((*title[1])["text"]["color"][3].n, 1, 1e-6);
  EXPECT_NEAR((*title[0])["world"]["position"][0].n - (*title[1])["world"]["position"][0].n, -0.013, 1e-4)
      << "the shadow sits to the left on screen";
  EXPECT_NEAR((*title[0])["world"]["position"][1].n - (*title[1])["world"]["position"][1].n, 0.013, 1e-4) << "and up";
}

TEST_F(WidgetsScene, PressesInThePanelsFirstFrameMakeNoSound) {
  const std::string first = "frames " + std::to_string(build_frame()) + "\n";
  run(0, first + "point again\nmouse_down\nframes 1\nmouse_up\nframes 2\n");
  EXPECT_EQ(count_lines(result.output, button_sound), 0) << result.output;
}

TEST_F(WidgetsScene, BackKeyClosesThePanelWhileEveryWidgetFades) {
  const std::string close = when_open("key_down escape\nframes 1\nkey_up escape\n");
  Json d = run(0, close + "frames " + std::to_string(half_second / 2) + "\n");
  const auto title = all_at(d, std::string(panel) + "/Dots");
  ASSERT_EQ(title.size(), 2u);
  for (const Json* t : title) EXPECT_NEAR((*t)["text"]["color"][3].n, 0.5, 1e-5) << "texts";
  EXPECT_NEAR(vertex_alpha(d, std::string(panel) + "/bg"), 0.5, 1e-5) << "panel quad";
  EXPECT_NEAR(vertex_alpha(d, std::string(panel) + "/close"), 0.5, 1e-5) << "button, faded from 1";
  EXPECT_NEAR(vertex_alpha(d, backdrop), 0.2, 1e-5);
  const Json& s = dumped_object(d, panel)["local"]["scale"];
  EXPECT_GT(s[0].n, 1.5) << "growing towards twice its size";
  EXPECT_NEAR(s[0].n, s[1].n, 1e-6);

  d = run(0, close + "frames " + std::to_string(half_second) + "\n");
  EXPECT_FALSE(exists(d, panel));
  EXPECT_FALSE(exists(d, marker));
  EXPECT_FALSE(exists(d, backdrop));
  EXPECT_TRUE(exists(d, "app/menu"));
}

TEST_F(WidgetsScene, PressOnTheBackdropClosesAPanelThatAsksForIt) {
  const Json d = run(0, when_open("mouse 20 20\nmouse_down\nframes 1\nmouse_up\nframes " +
                                  std::to_string(half_second) + "\n"));
  EXPECT_FALSE(exists(d, panel)) << result.output;
  EXPECT_FALSE(exists(d, backdrop));
  EXPECT_EQ(count_lines(result.output, button_sound), 1) << result.output;
}

TEST_F(WidgetsScene, NextPanelOpensOnlyAfterTheClosingOneHasGone) {
  const Json d = run(0, when_open("point again\nmouse_down\nframes 1\nmouse_up\nframes 20\n"));
  const auto built = built_frames(result.output);
  ASSERT_EQ(built.size(), 2u) << result.output;
  const long pressed = build_frame() + 1 + half_second + 2 + 1;
  EXPECT_EQ(built[1], pressed + half_second + 1) << "the frame after the old panel and its marker went";
  expect_scale(dumped_object(d, panel), 1, 1, 1, "the new panel is open");
  EXPECT_EQ(all_at(d, panel).size(), 1u);
  EXPECT_EQ(all_at(d, backdrop).size(), 1u);
  EXPECT_EQ(count_lines(result.output, button_sound), 1) << "the button's sound; the backdrop behind it got nothing";
}

}  // namespace
