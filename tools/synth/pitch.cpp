/*
 * Turns a note name into a key number, counted in semitones with A4 at 69, and the key number into
 * hertz.
 */
#include "tools/synth/pitch.h"

#include <cmath>

namespace synth {
namespace {

constexpr double concert_a_hz = 440.0;
constexpr int concert_a_key = 69;  // MIDI numbering: C4 is 60
constexpr int semitones_per_octave = 12;

std::optional<int> semitone_of_letter(char letter) {
  switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<double> note_frequency(std::string_view name) {
  if (name.size() < 2) return std::nullopt;
  const auto semitone = semitone_of_letter(name[0]);
  if (!semitone) return std::nullopt;
  int key = *semitone;
  std::size_t at = 1;
  if (name[at] == '#') {
    ++key;
    ++at;
  } else if (name[at] == 'b') {
    --key;
    ++at;
  }
  // The length test comes first, so "C#" is refused before a missing digit is read.
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return std::nullopt;
  const int octave = name[at] - '0';
  // "C4" gives 0 + 5 * 12 = 60, or 261.6 Hz; "Cb4" gives 59, the key of B3.
  key += (octave + 1) * semitones_per_octave;
  return concert_a_hz * std::exp2(double(key - concert_a_key) / semitones_per_octave);
}

}  // namespace synth
