#include "tools/synth/loudness.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace synth {

LevelTarget level_target(Level level) {
  // Effects leave 3 dB of room for the game's "loud" setting. The music file is as loud as the
  // effects: the game plays it at a fraction of that (0.26 at the middle level, about 12 dB below).
  switch (level) {
    case Level::effect: return {-16.0, -3.0, 0.6f};
    case Level::music: return {-16.0, -3.0, 0.3f};
  }
  return {-16.0, -3.0, 0.6f};
}

double loudness(const std::vector<double>& samples) {
  const auto window = static_cast<std::size_t>(loudness_window_seconds * sample_rate);
  double sum = 0.0;
  double loudest = 0.0;
  for (std::size_t n = 0; n < samples.size(); ++n) {
    sum += samples[n] * samples[n];
    if (n >= window) sum -= samples[n - window] * samples[n - window];
    loudest = std::max(loudest, sum);
  }
  return std::sqrt(std::max(0.0, loudest) / double(window));
}

double peak(const std::vector<double>& samples) {
  double highest = 0.0;
  for (const double s : samples) highest = std::max(highest, std::abs(s));
  return highest;
}

double to_db(double linear) { return 20.0 * std::log10(linear); }
double from_db(double db) { return std::pow(10.0, db / 20.0); }

void normalise(std::vector<double>& samples, Level level, std::string& warning) {
  const LevelTarget target = level_target(level);
  const double measured = loudness(samples);
  if (measured <= 0.0) return;
  double gain = from_db(target.loudness_db) / measured;
  const double ceiling = from_db(target.ceiling_db);
  if (peak(samples) * gain > ceiling) {
    gain = ceiling / peak(samples);
    std::ostringstream message;
    message.precision(3);
    message << "the peak holds the loudness at " << to_db(measured * gain) << " dBFS, below the target of "
            << target.loudness_db << " dBFS: soften the sharpest transient";
    warning = message.str();
  }
  for (double& s : samples) s *= gain;
}

}  // namespace synth
