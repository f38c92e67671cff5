// Painting in the real program: a finished page painted region by region from the pots keeps its
// colours when the game starts again; before the dots are done a tap paints nothing; in the
// colouring-only mode it paints at once; each pot comes with its bubbles, which rise when it is
// pressed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/math/mat4.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "tests/scenario/painting_script.h"
#include "tests/scenario/puzzle_scenario.h"
#include "tests/support/temp_folder.h"

namespace {

using puzzle_scenario::run_game;
using testing_support::dumped_object;
using testing_support::Json;
using testing_support::TempFolder;

using painting_script::join_all_dots;
using painting_script::stored_regions;
using painting_script::tap_pot;
using painting_script::tap_region;

// Both runs share one data folder, which is what carries the colours over; the second script does
// no painting of its own, so whatever it shows was stored by the first.
TEST(PuzzlePainting, EveryRegionKeepsItsColourWhenTheGameStartsAgain) {
  TempFolder data;
  std::string script = join_all_dots();
  // Region n gets pot n, so four different pots are used. The dots are joined first because on an
  // unfinished page these taps would paint nothing.
  for (int region = 1; region <= 4; ++region) script += tap_pot(region) + tap_region(region);
  const auto painted = run_game(data, script, {});
  ASSERT_EQ(painted.result.status, 0) << painted.result.output;
  const auto colours = stored_regions(painted.prefs, 1);
  ASSERT_EQ(colours.size(), 4u) << painted.result.output;
  std::set<int> distinct;
  // The low byte isn't part of the colour. Left in, it could make two equal colours count as
  // different.
  for (const auto& [region, packed] : colours) distinct.insert(packed >> 8);
  EXPECT_EQ(distinct.size(), 4u) << "each region its own pot's colour";

  const auto again = run_game(data, std::string(puzzle_scenario::settle) + "frames 120\n", {});
  for (const auto& [region, packed] : colours) {
    const Json& r = dumped_object(again.scene, "app/level/el" + std::to_string(region))["renderer"];
    EXPECT_TRUE(r["enabled"].b) << region;
    // Channels 0, 1 and 2 sit in bits 8-15, 16-23 and 24-31. A packed 0x00FF0000 thus reads as 0,
    // 1, 0, a pure green. The tolerance of 0.01 allows about two and a half steps of 1/255.
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_NEAR(r["vertex_color"][std::size_t(channel)].n, ((packed >> (8 * (channel + 1))) & 0xFF) / 255.0, 0.01)
          << "region " << region << " channel " << channel;
  }
}

TEST(PuzzlePainting, BeforeTheDotsAreDoneATapPaintsNothing) {
  TempFolder data;
  // A pot is chosen first, so the unfinished dots are what is left to hold the paint back, not the
  // lack of a colour.
  const auto run = run_game(data, std::string(puzzle_scenario::settle) + tap_pot(2) + tap_region(1) + tap_region(3), {});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  // Checked in the store as well as in the scene: a colour stored now would otherwise turn up only
  // at a later start.
  EXPECT_TRUE(stored_regions(run.prefs, 1).empty());
  EXPECT_FALSE(dumped_object(run.scene, "app/level/el1")["renderer"]["enabled"].b);
}

TEST(PuzzlePainting, InColouringOnlyModeATapPaintsAtOnce) {
  TempFolder data;
  // Pot and region have different numbers on purpose: the key 3 checked below can then only be the
  // region's.
  const auto run = run_game(data, std::string(puzzle_scenario::settle) + tap_pot(2) + tap_region(3), {"mode=3"});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  const auto colours = stored_regions(run.prefs, 3);
  ASSERT_EQ(colours.size(), 1u) << run.result.output;
  EXPECT_EQ(colours.begin()->first, 3);
}

engine::Vec3 vec3_of(const Json& a) { return {float(a[0].n), float(a[1].n), float(a[2].n)}; }

// One run covers all ten pots: pot 4 is pressed and the other nine serve as the contrast.
TEST(PuzzlePainting, EachPotComesWithItsBubblesWhichRiseWhenItIsPressed) {
  TempFolder data;
  const auto run = run_game(data, join_all_dots() + tap_pot(4), {});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  // Distance from the pot's origin to its bubbles, in the units of the strip that holds both.
  constexpr float rise = 2.55f;
  for (int n = 0; n < 10; ++n) {
    SCOPED_TRACE("pot " + std::to_string(n));
    // Even pots hang in the left strip, odd ones in the right: pot 4 is app/colors-left/color4.
    const std::string strip = n % 2 == 0 ? "app/colors-left/" : "app/colors-right/";
    const Json& pot = dumped_object(run.scene, strip + "color" + std::to_string(n));
    const Json& bubbles = dumped_object(run.scene, strip + "bubble" + std::to_string(n));
    ASSERT_TRUE(pot.has("local"));
    ASSERT_TRUE(bubbles.has("particles")) << "the bubbles are built with the pot, in its strip";
    // The pot's place and turn, then turned -90 degrees about its own x and moved along its own
    // forward axis out of the jar's mouth.
    const engine::Mat4 turn = engine::Mat4::rotation_euler(vec3_of(pot["local"]["rotation"])) *
                              engine::Mat4::rotation_euler({-90, 0, 0});
    const engine::Mat4 got = engine::Mat4::rotation_euler(vec3_of(bubbles["local"]["rotation"]));
    // The matrices are compared, not the angles, since different Euler triples can describe the
    // same turn.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(got.m[i], turn.m[i], 1e-4) << i;
    // The offset is turned with the pot but not moved by it; the pot's own position is added
    // separately. Both places are local to the same strip, so the strip's transform doesn't enter.
    const engine::Vec3 want = vec3_of(pot["local"]["position"]) + turn.transform_vector({0, 0, rise});
    const engine::Vec3 at = vec3_of(bubbles["local"]["position"]);
    EXPECT_NEAR(engine::length(at - want), 0, 1e-3);
    // Compares two truth values, so it fails both when pot 4 has no particles and when another pot
    // has some.
    EXPECT_EQ(bubbles["particles"]["count"].n > 0, n == 4) << "only the pressed pot's bubbles rise";
  }
}

}  // namespace
