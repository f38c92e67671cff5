/*
 * Computes filter coefficients for a cutoff and applies them to a buffer in place.
 */
#include "tools/synth/biquad.h"

#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double butterworth_q = std::numbers::sqrt2 / 2.0;

}  // namespace

// The coefficients follow the well-known "audio EQ cookbook" forms.
Biquad Biquad::lowpass(double cutoff_hz, double sample_rate) {
  // The cutoff as an angle per sample.
  const double w = 2.0 * std::numbers::pi * cutoff_hz / sample_rate;
  const double alpha = std::sin(w) / (2.0 * butterworth_q);
  const double a0 = 1.0 + alpha;
  Biquad f;
  // Dividing by a0 here spares run() that factor. At a quarter of the sample rate b0 is about
  // 0.293 and b1 0.586, and a constant input keeps its level.
  f.b0_ = (1.0 - std::cos(w)) / 2.0 / a0;
  f.b1_ = (1.0 - std::cos(w)) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * std::cos(w) / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

Biquad Biquad::highpass(double cutoff_hz, double sample_rate) {
  const double w = 2.0 * std::numbers::pi * cutoff_hz / sample_rate;
  const double alpha = std::sin(w) / (2.0 * butterworth_q);
  const double a0 = 1.0 + alpha;
  Biquad f;
  f.b0_ = (1.0 + std::cos(w)) / 2.0 / a0;
  // The three b coefficients sum to zero, so a constant input fades to silence.
  f.b1_ = -(1.0 + std::cos(w)) / a0;
  f.b2_ = f.b0_;
  f.a1_ = -2.0 * std::cos(w) / a0;
  f.a2_ = (1.0 - alpha) / a0;
  return f;
}

void Biquad::run(std::vector<double>& samples) {
  // The history starts at zero on each call, so buffers are filtered independently.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (double& s : samples) {
    const double y = b0_ * s + b1_ * x1 + b2_ * x2 - a1_ * y1 - a2_ * y2;
    // Older values shift first, and x1 takes the input before s is overwritten.
    x2 = x1;
    x1 = s;
    y2 = y1;
    y1 = y;
    s = y;
  }
}

}  // namespace synth
