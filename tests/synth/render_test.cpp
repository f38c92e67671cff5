// The renderer's promises, on small recipes: loops wrap their tails, one-shots end in silence,
// noise follows the seed, and normalising reaches the level or stops at the ceiling.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/synth/loudness.h"
#include "tools/synth/recipe_parser.h"
#include "tools/synth/render.h"
#include "tools/synth/sound.h"

namespace {

synth::Recipe recipe(const std::string& text) {
  auto result = synth::parse_recipe(text, "test", [](const std::string&) { return std::nullopt; });
  EXPECT_TRUE(result.recipe) << result.error;
  return result.recipe ? *result.recipe : synth::Recipe{};
}

constexpr int rate = synth::sample_rate;
const std::string organ = "[instrument organ]\npartial 1 1\nattack 0.01\nrelease 0.5\n";

TEST(Render, ALoopWrapsWhatRingsPastItsEndIntoItsStart) {
  // A note from beat 3 to beat 5 of a 4-beat loop: its last beat and release sound at the start,
  // just as they sound after beat 4 in a loop long enough to hold the whole note.
  const std::string notes = "[part p]\ninstrument organ\nat 3\nnotes A4:2\n";
  const auto loop = synth::render(recipe("[sound]\nloop 4\n" + organ + notes));
  const auto once = synth::render(recipe("[sound]\nloop 8\n" + organ + notes));
  ASSERT_EQ(loop.size(), std::size_t(4 * rate));
  for (std::size_t n = 0; n < std::size_t(1.4 * rate); n += 97) ASSERT_NEAR(loop[n], once[4 * rate + n], 1e-12) << n;
  EXPECT_LT(std::abs(loop.front() - loop.back()), 2.0 * std::sin(std::numbers::pi * 440.0 / rate));  // one sample's step
}

TEST(Render, AOneShotStartsAndEndsAtZero) {
  const auto sound = synth::render(recipe("[sound]\nreverb 0.3 1\n" + organ + "[part p]\ninstrument organ\nnotes C5:0.2\n"));
  ASSERT_GT(sound.size(), std::size_t(0.2 * rate));
  EXPECT_EQ(sound.front(), 0.0);
  EXPECT_EQ(sound.back(), 0.0);
  EXPECT_LT(sound.size(), std::size_t(2.5 * rate)) << "the faded reverb tail is cut off";
}

TEST(Render, NoiseFollowsTheSeed) {
  const std::string hiss = "[instrument hiss]\nnoise 1 0.2\n[part p]\ninstrument hiss\nnotes C4:0.1\n";
  const auto a = synth::render(recipe("[sound]\nseed 3\n" + hiss));
  const auto b = synth::render(recipe("[sound]\nseed 3\n" + hiss));
  const auto c = synth::render(recipe("[sound]\nseed 4\n" + hiss));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST(Render, NormalisingReachesTheLevelOrStopsAtTheCeiling) {
  const auto calm = synth::synthesize(recipe(organ + "[part p]\ninstrument organ\nnotes C5:0.5\n"));
  std::vector<double> samples(calm.samples.begin(), calm.samples.end());
  EXPECT_NEAR(synth::to_db(synth::loudness(samples)), synth::level_target(synth::Level::effect).loudness_db, 0.01);
  EXPECT_TRUE(calm.warning.empty()) << calm.warning;

  // A 5 ms tick is all peak and no body: made as loud as the ceiling allows, with a warning.
  const auto tick = synth::synthesize(recipe("[instrument tick]\npartial 1 1 0.005\n[part p]\ninstrument tick\nnotes C6:0.005\n"));
  samples.assign(tick.samples.begin(), tick.samples.end());
  EXPECT_NEAR(synth::to_db(synth::peak(samples)), synth::level_target(synth::Level::effect).ceiling_db, 0.01);
  EXPECT_FALSE(tick.warning.empty());
}

}  // namespace
