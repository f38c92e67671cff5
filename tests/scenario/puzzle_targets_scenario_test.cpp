// Targets for small fingers in the real program: a touch well outside a dot's drawn circle still
// joins it, a quick slide whose last move and lift come in one frame joins its last dot, and a tap
// on a thin part of the picture with a pot chosen paints it rather than picking a pot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "tests/scenario/puzzle_scenario.h"
#include "tests/support/temp_folder.h"

namespace {

using puzzle_scenario::dot_key;
using puzzle_scenario::dot_on_screen;
using puzzle_scenario::run_game;
using puzzle_scenario::view_of;
using testing_support::dumped_object;
using testing_support::Json;
using testing_support::TempFolder;

// The landscape tests give run_game no size, so this has to be the screen the headless program
// uses by itself; otherwise the computed pixels would miss their dots.
constexpr float screen_w = 1280, screen_h = 720;

// Writes a point as "x y", the form the script's touch and mouse commands take.
std::string at(engine::Vec2 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// The page as it opens, to find where its dots are.
Json opened_page(int page) {
  // A folder of its own, gone after the look, so nothing stored here reaches the run under test.
  TempFolder data;
  auto run = run_game(data, puzzle_scenario::settle, {"curent_page=" + std::to_string(page)});
  // EXPECT, because gtest's ASSERT macros return without a value and can't be used in a function
  // that returns one.
  EXPECT_EQ(run.result.status, 0) << run.result.output;
  return run.scene;
}

// Reads "d_0", the counter for mode 1 at difficulty 0, so it suits only runs that set neither mode
// nor difficulty.
int joined(const puzzle_scenario::GameRun& run) { return run.prefs[dot_key(1, 0)].as_int(); }

// The touch is moved away from the neighbour so that a join can be put down to dot 1's own reach,
// with no other dot nearer to the finger.
TEST(PuzzleTargets, ATouchOnePointFourRadiiFromADotsCentreJoinsIt) {
  // 1.4 drawn radii from dot 1's centre, on the side away from its nearest neighbour.
  const Json scene = opened_page(1);
  const auto view = view_of(scene, screen_w, screen_h);
  const auto first = dot_on_screen(scene, 1, view);
  engine::Vec2 away{1, 0};
  float nearest = std::numeric_limits<float>::max();
  for (int n : puzzle_scenario::dot_numbers(scene)) {
    if (n == 1) continue;
    const auto other = dot_on_screen(scene, n, view);
    const float dx = first.centre.x - other.centre.x, dy = first.centre.y - other.centre.y, d = std::hypot(dx, dy);
    // Unit vector from the nearest dot to dot 1. With dot 1 at (100, 100) and its neighbour at
    // (130, 140), the distance is 50 and away is (-0.6, -0.8); a radius of 10 then puts the touch
    // at (91.6, 88.8).
    if (d < nearest) nearest = d, away = {dx / d, dy / d};
  }
  const float reach = 1.4f * first.radius;
  const engine::Vec2 touch{first.centre.x + away.x * reach, first.centre.y + away.y * reach};
  TempFolder data;
  const auto run = run_game(data, std::string(puzzle_scenario::settle) + "touch_down " + at(touch) +
                                      "\nframes 1\ntouch_up\nframes 2\n", {});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_EQ(joined(run), 1) << "touched " << at(touch) << ", dot at " << at(first.centre) << " radius " << first.radius;
}

TEST(PuzzleTargets, ASlideWhoseMoveOntoTheLastDotAndLiftComeInOneFrameJoinsThatDot) {
  const Json scene = opened_page(1);
  const auto view = view_of(scene, screen_w, screen_h);
  const auto dot = [&](int n) { return at(dot_on_screen(scene, n, view).centre); };
  TempFolder data;
  // No frames command stands between the move onto dot 3 and the lift, so the game gets both in
  // the same frame. Dots 1 and 2 have two frames each, which leaves dot 3 as the one in question:
  // if the lift cut the slide short, the counter would stop at 2.
  const auto run = run_game(data, std::string(puzzle_scenario::settle) + "touch_down " + dot(1) +
                                      "\nframes 2\ntouch_move " + dot(2) + "\nframes 2\ntouch_move " + dot(3) +
                                      "\ntouch_up\nframes 2\n", {});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_EQ(joined(run), 3);
}

TEST(PuzzleTargets, ATapOnThePlanesPropellerWithAPotChosenPaintsThePropeller) {
  constexpr int plane = 22, propeller = 10;
  TempFolder data;
  const std::vector<std::string> prefs{"curent_page=" + std::to_string(plane), "mode=3"};
  // A first run only to learn where the picture stands; the tap's pixel is worked out from its
  // dump. Mode 3 lets a tap paint without the dots being joined.
  const auto opened = run_game(data, std::string(puzzle_scenario::settle) + "frames 20\n", prefs);
  ASSERT_EQ(opened.result.status, 0) << opened.result.output;
  const auto tap = puzzle_scenario::region_pixel(plane, propeller, view_of(opened.scene, screen_w, screen_h));
  // The pot is pointed at by its object name, the propeller by pixel, so the second tap goes
  // through the same choice between targets as a finger's.
  const auto run = run_game(data, std::string(puzzle_scenario::settle) +
                                      "point color1\nmouse_down\nframes 1\nmouse_up\nframes 2\nmouse " + at(tap) +
                                      "\nmouse_down\nframes 1\nmouse_up\nframes 2\n", prefs);
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_TRUE(dumped_object(run.scene, "app/level/el" + std::to_string(propeller))["renderer"]["enabled"].b)
      << "tapped " << at(tap);
}

// Two runs at the same size, since dots and pots are looked at in different modes: the first shows
// the dots, the second opens in colouring-only mode for the pots.
TEST(PuzzleTargets, OnAnUprightPhoneEveryDotAndPotIsOnTheScreenAndNoPotsTargetReachesThePicture) {
  constexpr int plane = 22;
  constexpr float w = 720, h = 1280;
  const std::string size = "720x1280";
  const std::string page = "curent_page=" + std::to_string(plane);
  TempFolder dots_data, pots_data;
  const auto dots = run_game(dots_data, puzzle_scenario::settle, {page}, "", size);
  ASSERT_EQ(dots.result.status, 0) << dots.result.output;
  const auto dots_view = view_of(dots.scene, w, h);
  const auto numbers = puzzle_scenario::dot_numbers(dots.scene);
  EXPECT_FALSE(numbers.empty());
  for (int n : numbers) {
    const auto d = dot_on_screen(dots.scene, n, dots_view);
    // The whole drawn circle has to fit, not just its centre.
    EXPECT_TRUE(d.centre.x - d.radius >= 0 && d.centre.x + d.radius <= w && d.centre.y - d.radius >= 0 &&
                d.centre.y + d.radius <= h)
        << "dot " << n << " at " << at(d.centre);
  }

  const auto pots = run_game(pots_data, std::string(puzzle_scenario::settle) + "frames 20\n", {page, "mode=3"}, "", size);
  ASSERT_EQ(pots.result.status, 0) << pots.result.output;
  // Taken afresh from this dump, so the check doesn't assume that both modes place the camera and
  // picture alike.
  const auto view = view_of(pots.scene, w, h);
  // The picture's extent on the screen, from every region's triangles.
  float top = -1e9f, bottom = 1e9f;
  for (int r = 1; r <= puzzle_scenario::region_count(plane); ++r)
    for (const auto& p : puzzle_scenario::region_pixels(plane, r, view)) top = std::max(top, p.y), bottom = std::min(bottom, p.y);
  // Fails too when no region gave any points: top and bottom then still hold their starting
  // values, -1e9 and 1e9.
  ASSERT_LT(bottom, top);
  int seen = 0;
  for (const auto& o : pots.scene["objects"].a) {
    if (o["name"].s != "banka-col") continue;
    ++seen;
    // The corners of the pot's target box (the jar grown by half as much again).
    float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f;
    // All eight corners are projected because, with the pot's turn and the perspective, any of
    // them may be the outermost on the screen. In the pot's own space the box runs from -0.38 to
    // 1.90 in y.
    for (float x : {-1.35f, 1.35f})
      for (float y : {0.76f - 1.14f, 0.76f + 1.14f})
        for (float z : {-1.35f, 1.35f}) {
          const auto p = puzzle_scenario::pixel_of(view, o, {x, y, z});
          lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x), lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
        }
    EXPECT_TRUE(lo_x >= 0 && hi_x <= w && lo_y >= 0 && hi_y <= h) << o["path"].s << " on the screen";
    // Screen y grows upwards here. The target must lie wholly above or wholly below the picture;
    // one standing beside it at the same height would fail as well.
    EXPECT_TRUE(lo_y > top || hi_y < bottom) << o["path"].s << " spans " << lo_y << ".." << hi_y << ", picture "
                                             << bottom << ".." << top;
  }
  // Without this count the loop would pass unnoticed if no object bore the name. Ten is also the
  // number of pots the painting test goes through.
  EXPECT_EQ(seen, 10);
}

}  // namespace
