#pragma once
// Second-order low- and high-pass filters (Butterworth), run over a whole buffer.
#include <vector>

namespace synth {

class Biquad {
 public:
  static Biquad lowpass(double cutoff_hz, double sample_rate);
  static Biquad highpass(double cutoff_hz, double sample_rate);

  void run(std::vector<double>& samples);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
};

}  // namespace synth
