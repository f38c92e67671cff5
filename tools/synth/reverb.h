#pragma once
// A small, smooth room: eight damped delay lines mixed through a Hadamard matrix (a feedback delay
// network). High frequencies die away faster than low ones, so the tail stays soft.
#include <array>
#include <vector>

namespace synth {

class Reverb {
 public:
  static constexpr std::size_t lines = 8;

  // decay_seconds: time for the tail to fall by 60 dB.
  Reverb(double decay_seconds, double sample_rate);

  // The reverberated signal alone (no dry part), the same length as the input.
  std::vector<double> wet(const std::vector<double>& dry);

 private:
  std::array<std::vector<double>, lines> delay_;
  std::array<double, lines> gain_{};
  std::array<double, lines> damped_{};
  std::array<std::size_t, lines> position_{};
  double damping_ = 0.0;
};

}  // namespace synth
