/*
 * Feeds short recipe texts to the parser and checks either the recipe that comes out or the start
 * of the error message. Included files come from a map through the reader that files() returns, so
 * the tests need nothing on disk. The name passed beside the text is what messages put before the
 * line number.
 */
#include "tools/synth/recipe_parser.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using synth::parse_recipe;

// Included files live in this map instead of on disk.
synth::IncludeReader files(std::map<std::string, std::string> texts) {
  // The map is captured by value, because the reader is used after files() has returned. No value
  // stands for a file that cannot be read.
  return [texts](const std::string& path) -> std::optional<std::string> {
    const auto found = texts.find(path);
    if (found == texts.end()) return std::nullopt;
    return found->second;
  };
}

// The smallest instrument that makes a sound, used as the content of an included file.
constexpr const char* tone = "[instrument tone]\npartial 1 1\n";

TEST(RecipeParser, ReadsNotesChordsRestsRepeatsAndIncludes) {
  const std::string text =
      "# a comment line\n"
      "include shared.txt\n"
      "[sound]\n"
      "tempo 120   # two beats a second\n"
      "level music\n"
      "loop 16\n"
      "reverb 0.2 1.5\n"
      "[part tune]\n"
      "instrument tone\n"
      "volume 0.5\n"
      "at 2\n"
      "notes C4+E4:1 -:1 A4:0.5:0.25\n"
      "repeat 3\n"
      "notes G4:1\n";
  const auto result = parse_recipe(text, "tune", files({{"shared.txt", tone}}));
  // Stops the test here on failure, since the lines below read the recipe.
  ASSERT_TRUE(result.recipe) << result.error;
  const synth::Recipe& r = *result.recipe;
  EXPECT_EQ(r.level, synth::Level::music);
  // 60 seconds divided by 120 beats.
  EXPECT_DOUBLE_EQ(r.seconds_per_beat(), 0.5);
  EXPECT_DOUBLE_EQ(r.loop_beats, 16.0);
  EXPECT_DOUBLE_EQ(r.reverb_mix, 0.2);
  ASSERT_EQ(r.instruments.size(), 1u);
  ASSERT_EQ(r.parts.size(), 1u);
  const synth::Part& part = r.parts[0];
  EXPECT_EQ(part.instrument, 0u);
  EXPECT_DOUBLE_EQ(part.volume, 0.5);
  // The block from beat 2 to 4.5 (chord, rest, A4) plays three times, then G4 follows.
  ASSERT_EQ(part.notes.size(), 3u * 3u + 1u);
  EXPECT_DOUBLE_EQ(part.notes[0].start, 2.0);
  // The notes of a chord are stored one after another with the same start: C4, then E4.
  EXPECT_DOUBLE_EQ(part.notes[1].start, 2.0);
  EXPECT_NEAR(part.notes[1].frequency, 329.628, 0.001);
  // The chord and the rest take a beat each, so A4 starts at 2 + 1 + 1. The rest moves the time on
  // but stores no note.
  EXPECT_DOUBLE_EQ(part.notes[2].start, 4.0);
  EXPECT_DOUBLE_EQ(part.notes[2].velocity, 0.25);
  // A pass is 1 + 1 + 0.5 = 2.5 beats long, so the second starts at 4.5. The third A4 falls at 2 +
  // 5 + 2 = 9, and G4 follows the three passes at 2 + 7.5 = 9.5.
  EXPECT_DOUBLE_EQ(part.notes[3].start, 4.5);
  EXPECT_DOUBLE_EQ(part.notes[8].start, 9.0);
  EXPECT_DOUBLE_EQ(part.notes[9].start, 9.5);
  EXPECT_NEAR(part.notes[9].frequency, 391.995, 0.001);
}

TEST(RecipeParser, HarmonicsFallOffByTheirRolloff) {
  const auto result = parse_recipe("[instrument pad]\nharmonics 3 2 0.5\n[part p]\ninstrument pad\nnotes C4:1\n", "pad",
                                   files({}));
  ASSERT_TRUE(result.recipe) << result.error;
  const auto& partials = result.recipe->instruments[0].partials;
  ASSERT_EQ(partials.size(), 3u);
  EXPECT_DOUBLE_EQ(partials[2].ratio, 3.0);
  // The amplitude is one over the harmonic's number raised to the rolloff: 1 / 3^2.
  EXPECT_DOUBLE_EQ(partials[2].amplitude, 1.0 / 9.0);
  EXPECT_DOUBLE_EQ(partials[2].decay, 0.5);
}

TEST(RecipeParser, ReportsEveryMistakeWithItsLine) {
  struct Case {
    const char* text;
    const char* error;  // the start of the expected message
  };
  // Mistakes in a single line carry that line's number, while those about a whole instrument or
  // part carry the line of its header, and those about the whole recipe carry none. An unknown
  // pitch is reported even though its part also lacks an instrument. After an include the outer
  // file's own numbering goes on, and the included section does not stay open. In the length
  // cases, tempo 1 makes a beat 60 s, so ten beats of rest already fill the 600 s; tempo 6 makes
  // it 10 s, so 6001 beats are far over.
  const Case cases[] = {
      {"tempo 90\n", "bad:1: 'tempo' is outside a section"},
      {"[sound]\ntempo fast\n", "bad:2: tempo: beats a minute 'fast' is not a number from 1 to 1000"},
      {"[sound]\ntempo 0\n", "bad:2: tempo: beats a minute '0' is not a number"},
      {"[sound]\nloudness 3\n", "bad:2: unknown key 'loudness'"},
      {"[sound]\nlevel loud\n", "bad:2: level is 'effect' or 'music'"},
      {"[sound]\nseed 1.5\n", "bad:2: seed: seed '1.5' is not a whole number"},
      {"[sound]\nreverb 0.5\n", "bad:2: reverb takes 2 numbers"},
      {"[voice v]\n", "bad:1: unknown section [voice v]"},
      {"[instrument]\n", "bad:1: unknown section [instrument]"},
      {"[sound\n", "bad:1: a section header ends with ']'"},
      {"[instrument a]\npartial 1 1 1 1\n", "bad:2: partial takes 2 to 3 numbers"},
      {"[instrument a]\npartial 1 1\n[instrument a]\n", "bad:3: instrument 'a' is defined twice"},
      {"[instrument a]\nattack 0.1\n[part p]\ninstrument a\nnotes C4:1\n", "bad:1: instrument 'a' makes no sound"},
      {"[part p]\nnotes C4:1\n", "bad:1: part 'p' has no instrument"},
      {"[part p]\ninstrument flute\nnotes C4:1\n", "bad:1: part 'p' plays unknown instrument 'flute'"},
      {"[part p]\ninstrument tone\n[part p]\n", "bad:3: part 'p' is defined twice"},
      {"[part p]\nnotes H4:1\n", "bad:2: unknown pitch 'H4'"},
      {"[part p]\nnotes C4\n", "bad:2: note 'C4' is not PITCH:BEATS"},
      {"[part p]\nnotes C4:0\n", "bad:2: note 'C4:0' needs a length above 0 beats"},
      {"[part p]\nnotes C4:1:2\n", "bad:2: note 'C4:1:2' needs a velocity from 0 to 1"},
      {"[part p]\nnotes C4:1:x\n", "bad:2: note 'C4:1:x' is not PITCH:BEATS"},
      {"[part p]\nrepeat 0\n", "bad:2: repeat: times '0' is not a whole number from 1 to 1000"},
      {"include missing.txt\n", "bad:1: cannot read included file 'missing.txt'"},
      {"include loop.txt\n", "loop.txt:1: includes nest too deep"},
      {"include tone.txt\n  instrument tone\n", "bad:2: 'instrument' is outside a section"},
      {"include tone.txt\n[sound]\nloop 4\n[part p]\ninstrument tone\nnotes -:4 C4:1\n",
       "bad:4: part 'p' has a note at beat 4, after the loop ends"},
      {"include tone.txt\n[part p]\ninstrument tone\nnotes -:4\n", "bad: no notes to play"},
      {"include tone.txt\n[sound]\ntempo 1\n[part p]\ninstrument tone\nnotes -:10 C4:1\n",
       "bad:4: part 'p' plays past 600 s, the longest a sound may be"},
      {"include tone.txt\n[sound]\ntempo 6\nloop 6001\n[part p]\ninstrument tone\nnotes C4:1\n",
       "bad: the loop is longer than 600 s"},
  };
  // loop.txt includes itself, so the parser has to stop at some depth; the message then names the
  // included file, not the outer one.
  const auto reader = files({{"loop.txt", "include loop.txt\n"}, {"tone.txt", tone}});
  for (const auto& c : cases) {
    const auto result = parse_recipe(c.text, "bad", reader);
    // A failed expectation does not end the loop, so one run shows every case that is wrong.
    EXPECT_FALSE(result.recipe) << c.text;
    // rfind from position 0 can match only at the very start, so a case may leave out the end of a
    // message.
    EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << "got:      " << result.error << "\nexpected: " << c.error;
  }
}

}  // namespace
