// The sounds the build made, decoded back as the game will decode them, and judged against the
// game's sound direction: one loudness for all effects, quieter music, no clipping, no clicks,
// soft attacks, no harsh highs, the dot notes in one pentatonic scale, a seamless minute-long loop.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "tests/synth/measure.h"
#include "tools/synth/loudness.h"
#include "tools/synth/recipe_parser.h"
#include "tools/synth/sound.h"

namespace {

using synth_test::db;

const char* const effects[] = {"button", "banka", "dot1", "dot2", "dot3", "dot4", "finish", "scena"};

std::string built_path(const std::string& name) {
  const std::string gen = DOTS_SOUND_GEN_DIR;
  return name == "music" ? gen + "/music/music.ogg" : gen + "/builtin/sound.pak/" + name + ".wav";
}

std::string recipe_path(const std::string& name) { return std::string(DOTS_SOUND_RECIPE_DIR) + "/" + name + ".txt"; }

synth_test::Decoded built(const std::string& name) {
  const auto bytes = synth_test::read_bytes(built_path(name));
  const auto decoded = synth_test::decode_for_game(bytes);
  if (!decoded) {
    ADD_FAILURE() << built_path(name) << " is missing or the game cannot decode it";
    return {};
  }
  EXPECT_EQ(decoded->channels, 1) << name;
  EXPECT_EQ(decoded->sample_rate, 44100) << name;
  return *decoded;
}

double seconds(const synth_test::Decoded& d) { return double(d.samples.size()) / d.sample_rate; }

TEST(SoundFiles, EveryEffectHasTheCommonLoudness) {
  constexpr double tolerance_db = 1.0;
  const double target = synth::level_target(synth::Level::effect).loudness_db;
  for (const char* name : effects) {
    const auto sound = built(name);
    EXPECT_NEAR(db(synth_test::loudest_100ms(sound.samples, sound.sample_rate)), target, tolerance_db) << name;
  }
}

TEST(SoundFiles, MusicIsHeardClearlyQuieterThanTheEffects) {
  constexpr double clearly_db = 5.0;
  // What the game plays: the music at the middle and the high music level, effects at factor 1.
  constexpr double middle_volume = 0.26, high_volume = 0.46799996;
  const double effect_target = synth::level_target(synth::Level::effect).loudness_db;
  const auto music = built("music");
  const double music_db = db(synth_test::loudest_100ms(music.samples, music.sample_rate));
  EXPECT_LT(music_db + 20 * std::log10(middle_volume), effect_target - clearly_db);
  EXPECT_LT(music_db + 20 * std::log10(high_volume), effect_target - clearly_db);
  EXPECT_GT(music_db + 20 * std::log10(middle_volume), effect_target - 20) << "but not lost under them";
}

TEST(SoundFiles, NothingClips) {
  constexpr double headroom_db = 2.0;  // the game's loud setting doubles an effect's volume
  for (const char* name : effects) EXPECT_LT(db(synth_test::peak(built(name).samples)), -headroom_db) << name;
  EXPECT_LT(db(synth_test::peak(built("music").samples)), -headroom_db);
}

TEST(SoundFiles, EffectsStartAndEndInSilence) {
  constexpr float near_silence = 0.01f;  // -40 dBFS
  constexpr double edge_seconds = 0.002;
  for (const char* name : effects) {
    const auto sound = built(name);
    ASSERT_FALSE(sound.samples.empty()) << name;
    const auto edge = std::size_t(edge_seconds * sound.sample_rate);
    EXPECT_LT(std::abs(sound.samples.front()), near_silence) << name;
    for (std::size_t i = sound.samples.size() - edge; i < sound.samples.size(); ++i)
      ASSERT_LT(std::abs(sound.samples[i]), near_silence) << name << " ends with a click at sample " << i;
  }
}

TEST(SoundFiles, EffectAttacksAreSoft) {
  // Within its first half millisecond no effect may reach half of its peak: that would be a hard click.
  constexpr double first_seconds = 0.0005;
  for (const char* name : effects) {
    const auto sound = built(name);
    const std::vector<float> start(sound.samples.begin(),
                                   sound.samples.begin() + std::ptrdiff_t(first_seconds * sound.sample_rate));
    EXPECT_LT(synth_test::peak(start), 0.5 * synth_test::peak(sound.samples)) << name;
  }
}

TEST(SoundFiles, EffectsAreShortAndTheFinishTakesAboutASecondAndAHalf) {
  for (const char* name : effects) {
    const double length = seconds(built(name));
    if (std::string(name) == "finish") {
      EXPECT_GT(length, 1.2);
      EXPECT_LT(length, 2.0);
    } else {
      EXPECT_LT(length, 1.0) << name;
    }
  }
}

TEST(SoundFiles, NoHarshHighs) {
  constexpr double bright_hz = 6000.0;
  constexpr double most_above = 0.002;  // -27 dB of the energy
  for (const char* name : effects) {
    const auto sound = built(name);
    EXPECT_LT(synth_test::energy_share_above(sound.samples, bright_hz, sound.sample_rate), most_above) << name;
  }
  const auto music = built("music");
  EXPECT_LT(synth_test::energy_share_above(music.samples, bright_hz, music.sample_rate), most_above);
}

TEST(SoundFiles, DotNotesAreTheIntendedPentatonicPitches) {
  struct DotNote {
    const char* name;
    double hz;
  };
  const DotNote dots[] = {{"dot1", 523.25}, {"dot2", 659.26}, {"dot3", 783.99}, {"dot4", 880.00}};  // C5 E5 G5 A5
  constexpr double tolerance = 0.005;  // under a tenth of a semitone
  constexpr double measured_seconds = 0.25;
  std::set<int> pitch_classes;
  for (const auto& dot : dots) {
    const auto sound = built(dot.name);
    const double hz = synth_test::strongest_frequency(sound.samples, 0, std::size_t(measured_seconds * sound.sample_rate),
                                                      sound.sample_rate);
    EXPECT_NEAR(hz, dot.hz, dot.hz * tolerance) << dot.name;
    const int semitones_from_a = int(std::lround(12.0 * std::log2(hz / 440.0)));
    pitch_classes.insert((semitones_from_a % 12 + 12) % 12);
  }
  // Every note must belong to one major pentatonic scale (steps 0 2 4 7 9 above some root).
  const std::set<int> pentatonic = {0, 2, 4, 7, 9};
  bool fits_one_scale = false;
  for (int root = 0; root < 12 && !fits_one_scale; ++root) {
    fits_one_scale = true;
    for (const int pc : pitch_classes) fits_one_scale = fits_one_scale && pentatonic.count((pc - root + 12) % 12) > 0;
  }
  EXPECT_EQ(pitch_classes.size(), 4u);
  EXPECT_TRUE(fits_one_scale);
}

TEST(SoundFiles, MusicIsAtLeastAMinuteLong) { EXPECT_GE(seconds(built("music")), 60.0); }

TEST(SoundFiles, MusicLoopsWithoutASeam) {
  const auto music = built("music");
  const std::vector<float>& x = music.samples;
  ASSERT_GT(x.size(), 1000u);
  // Played round, the end runs straight into the start. There, and in the millisecond around it,
  // no step from one sample to the next and no change of slope may stand out from the steps the
  // music takes everywhere (a cut-off tail would leave a jump as large as the music itself).
  constexpr std::size_t around = 32;
  std::vector<float> seam(x.end() - around, x.end());
  seam.insert(seam.end(), x.begin(), x.begin() + around);
  std::vector<float> steps(x.size() - 1);
  for (std::size_t i = 0; i + 1 < x.size(); ++i) steps[i] = x[i + 1] - x[i];
  std::vector<float> seam_steps(seam.size() - 1);
  for (std::size_t i = 0; i + 1 < seam.size(); ++i) seam_steps[i] = seam[i + 1] - seam[i];
  const double typical_step = synth_test::step_quantile(x, 0.99);
  const double typical_slope_change = synth_test::step_quantile(steps, 0.99);

  EXPECT_LT(std::abs(x.front() - x.back()), typical_step) << "the first and last samples differ";
  EXPECT_LE(synth_test::step_quantile(seam, 1.0), typical_step) << "a step stands out at the seam";
  EXPECT_LE(synth_test::step_quantile(seam_steps, 1.0), typical_slope_change) << "the slope breaks at the seam";
}

TEST(SoundFiles, TheSameRecipeGivesTheSameBytes) {
  std::vector<std::string> names(std::begin(effects), std::end(effects));
  names.push_back("music");
  for (const auto& name : names) {
    const auto recipe = synth::load_recipe(recipe_path(name));
    ASSERT_TRUE(recipe.recipe) << recipe.error;
    const auto again = synth::encode_for_game(synth::synthesize(*recipe.recipe));
    EXPECT_TRUE(again == synth_test::read_bytes(built_path(name))) << name << " came out different the second time";
  }
}

}  // namespace
