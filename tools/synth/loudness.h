#pragma once
// One loudness for every effect, a quieter one for the music.
//
// Loudness here is the loudest moment: the highest RMS level over any 100 ms window (a sound
// shorter than that counts as padded with silence, as the ear integrates short sounds too).
#include <string>
#include <vector>

#include "tools/synth/recipe.h"

namespace synth {

constexpr double loudness_window_seconds = 0.1;

struct LevelTarget {
  double loudness_db;  // dBFS of the loudest 100 ms
  double ceiling_db;   // no sample goes above this (dBFS)
  float vorbis_quality;
};

LevelTarget level_target(Level level);

double loudness(const std::vector<double>& samples);  // as a linear RMS value
double peak(const std::vector<double>& samples);
double to_db(double linear);
double from_db(double db);

// Scales the samples to the level's loudness. When the peak would then pass the ceiling the sound
// is made only as loud as the ceiling allows, and warning says by how much it falls short.
void normalise(std::vector<double>& samples, Level level, std::string& warning);

}  // namespace synth
