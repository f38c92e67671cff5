// The pages' safe area in the real program: on screens of every shape, no pot's target and no
// corner button reaches into it, and on upright screens the picture spans nearly the whole width
// with nothing over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/scenario/puzzle_scenario.h"
#include "tests/support/temp_folder.h"

namespace {

using puzzle_scenario::pixel_of;
using puzzle_scenario::run_game;
using puzzle_scenario::view_of;
using testing_support::Json;
using testing_support::TempFolder;

// The picture's centre in page units, which the play screen puts on the camera's axis.
constexpr float page_centre_x = 22.787f, page_centre_y = 20.087f, page_z = -51.121f;

struct Box {
  float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
  void add(engine::Vec2 p) {
    left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::min(bottom, p.y), top = std::max(top, p.y);
  }
  bool overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  std::string text() const {
    std::ostringstream s;
    s << left << ".." << right << " x " << bottom << ".." << top;
    return s.str();
  }
};

// The page rectangle "left bottom right top" (page units) of assets/pages/safe-area.txt, on the screen.
Box safe_area_on(const puzzle_scenario::ScreenView& view) {
  std::ifstream file(std::string(DOTS_SOURCE_DIR) + "/assets/pages/safe-area.txt");
  std::string line;
  while (std::getline(file, line) && (line.empty() || line[0] == '#')) {}
  std::istringstream numbers(line);
  float l = 0, b = 0, r = 0, t = 0;
  EXPECT_TRUE(numbers >> l >> b >> r >> t) << "safe-area.txt";
  Box box;
  for (float x : {l, r})
    for (float y : {b, t}) box.add(pixel_of(view, engine::Vec3{x - page_centre_x, y - page_centre_y, page_z}));
  return box;
}

// The screen rectangle around these corners of a dumped object's own space.
Box around(const puzzle_scenario::ScreenView& view, const Json& object, std::initializer_list<float> xs,
           std::initializer_list<float> ys, std::initializer_list<float> zs) {
  Box box;
  for (float x : xs)
    for (float y : ys)
      for (float z : zs) box.add(pixel_of(view, object, {x, y, z}));
  return box;
}

struct Screen {
  int w, h;
  std::string size() const { return std::to_string(w) + "x" + std::to_string(h); }
};

TEST(SafeArea, NoPotsTargetAndNoCornerButtonReachesItOnAnyScreen) {
  const Screen screens[] = {{2520, 1080}, {1920, 1080}, {1280, 720}, {1024, 768}, {800, 480}, {1000, 1000},
                            {999, 1000},  {768, 1024},  {720, 1280}, {480, 800},  {1080, 2520}};
  for (const Screen& s : screens) {
    TempFolder data;
    const auto run = run_game(data, std::string(puzzle_scenario::settle) + "frames 20\n", {"mode=3"}, "", s.size());
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    const auto view = view_of(run.scene, float(s.w), float(s.h));
    const Box safe = safe_area_on(view);
    int pots = 0, buttons = 0;
    for (const auto& o : run.scene["objects"].a) {
      const std::string& name = o["name"].s;
      if (name == "banka-col") {
        ++pots;  // the pot's target box: the jar (0.9 each side, 1.52 tall) grown by half again
        const Box target = around(view, o, {-1.35f, 1.35f}, {0.76f - 1.14f, 0.76f + 1.14f}, {-1.35f, 1.35f});
        EXPECT_FALSE(target.overlaps(safe)) << s.size() << " " << o["path"].s << " " << target.text() << ", safe "
                                            << safe.text();
      } else if (name.size() > 7 && name.substr(name.size() - 7) == "-button" && o["path"].s.rfind("app/", 0) == 0) {
        ++buttons;
        const Box button = around(view, o, {-0.5f, 0.5f}, {-0.5f, 0.5f}, {0});
        EXPECT_FALSE(button.overlaps(safe)) << s.size() << " " << o["path"].s << " " << button.text();
      }
    }
    EXPECT_EQ(pots, 10) << s.size();
    EXPECT_GE(buttons, 4) << s.size();
  }
}

TEST(SafeArea, OnUprightScreensThePictureSpansNearlyTheWholeWidthWithNothingOverIt) {
  constexpr float picture_half_w = 45.1644f / 2, picture_half_h = 39.8124f / 2, least_share = 0.85f;
  for (const Screen& s : {Screen{720, 1280}, Screen{1080, 2520}, Screen{768, 1024}}) {
    TempFolder data;
    const auto run = run_game(data, std::string(puzzle_scenario::settle) + "frames 20\n", {"mode=3"}, "", s.size());
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    const auto view = view_of(run.scene, float(s.w), float(s.h));
    Box picture;
    for (float x : {-picture_half_w, picture_half_w})
      for (float y : {-picture_half_h, picture_half_h}) picture.add(pixel_of(view, engine::Vec3{x, y, page_z}));
    EXPECT_GE((picture.right - picture.left) / float(s.w), least_share) << s.size() << " picture " << picture.text();
    EXPECT_GE(picture.left, 0) << s.size();
    EXPECT_LE(picture.right, float(s.w)) << s.size();
    for (const auto& o : run.scene["objects"].a)
      if (o["name"].s == "banka-col") {
        const Box target = around(view, o, {-1.35f, 1.35f}, {0.76f - 1.14f, 0.76f + 1.14f}, {-1.35f, 1.35f});
        EXPECT_FALSE(target.overlaps(picture)) << s.size() << " " << o["path"].s << " " << target.text();
      }
  }
}

}  // namespace
