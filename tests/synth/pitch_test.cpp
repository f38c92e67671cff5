/*
 * Checks note names against known frequencies, and that malformed names give no frequency.
 */
#include "tools/synth/pitch.h"

#include <gtest/gtest.h>

namespace {

TEST(NoteFrequency, NamesGiveEqualTemperedPitches) {
  struct Case {
    const char* name;
    double hz;
  };
  // The octave belongs to the letter before the accidental moves it, so Cb4 sounds as B3 and B#3
  // as C4.
  const Case cases[] = {{"A4", 440.0}, {"C4", 261.626}, {"A0", 27.5}, {"F#3", 184.997}, {"Bb5", 932.328},
                        {"Cb4", 246.942}, {"B#3", 261.626}, {"C9", 8372.018}};
  for (const auto& c : cases) {
    const auto hz = synth::note_frequency(c.name);
    ASSERT_TRUE(hz) << c.name;
    EXPECT_NEAR(*hz, c.hz, 0.001) << c.name;
  }
}

TEST(NoteFrequency, RejectsWhatIsNotANote) {
  for (const char* name : {"", "A", "H4", "a4", "C#", "C10", "C-1", "Cx4", "C4 ", "C##4"})
    EXPECT_FALSE(synth::note_frequency(name)) << '"' << name << '"';
}

}  // namespace
