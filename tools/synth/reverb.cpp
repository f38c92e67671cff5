#include "tools/synth/reverb.h"

#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Line lengths at 44.1 kHz, 25 to 37 ms, chosen so that their echoes rarely line up.
constexpr std::array<double, Reverb::lines> line_samples = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr double reference_rate = 44100.0;
// Above this the tail is darkened on every pass through a line.
constexpr double damping_hz = 4500.0;
constexpr double sixty_db = 3.0;  // -60 dB is a factor of 10^-3

// In-place fast Walsh-Hadamard transform of eight values, scaled to keep energy.
void hadamard(std::array<double, Reverb::lines>& v) {
  for (std::size_t half = 1; half < Reverb::lines; half *= 2) {
    for (std::size_t i = 0; i < Reverb::lines; i += 2 * half) {
      for (std::size_t j = i; j < i + half; ++j) {
        const double a = v[j];
        const double b = v[j + half];
        v[j] = a + b;
        v[j + half] = a - b;
      }
    }
  }
  const double scale = 1.0 / std::sqrt(double(Reverb::lines));
  for (double& x : v) x *= scale;
}

}  // namespace

Reverb::Reverb(double decay_seconds, double sample_rate) {
  damping_ = std::exp(-2.0 * std::numbers::pi * damping_hz / sample_rate);
  for (std::size_t i = 0; i < lines; ++i) {
    const auto length = static_cast<std::size_t>(std::lround(line_samples[i] * sample_rate / reference_rate));
    delay_[i].assign(length, 0.0);
    gain_[i] = std::pow(10.0, -sixty_db * double(length) / sample_rate / decay_seconds);
  }
}

std::vector<double> Reverb::wet(const std::vector<double>& dry) {
  std::vector<double> out(dry.size());
  std::array<double, lines> taps{};
  for (std::size_t n = 0; n < dry.size(); ++n) {
    double sum = 0.0;
    for (std::size_t i = 0; i < lines; ++i) {
      taps[i] = delay_[i][position_[i]];
      sum += (i % 2 == 0) ? taps[i] : -taps[i];
    }
    out[n] = sum / double(lines);
    hadamard(taps);
    for (std::size_t i = 0; i < lines; ++i) {
      damped_[i] = (1.0 - damping_) * taps[i] * gain_[i] + damping_ * damped_[i];
      delay_[i][position_[i]] = damped_[i] + dry[n];
      position_[i] = (position_[i] + 1) % delay_[i].size();
    }
  }
  return out;
}

}  // namespace synth
