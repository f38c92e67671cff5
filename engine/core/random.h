#pragma once
// The one seeded random source of the program (`--seed`): every random choice draws from it, so a
// scripted run repeats exactly.
#include <cstdint>
#include <random>

namespace engine {

class Random {
 public:
  void seed(std::uint32_t s) { gen_.seed(s); }
  // Uniform integer in [lo, hi) (hi excluded); lo when the range is empty.
  int range(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + int(gen_() % std::uint32_t(hi - lo));
  }
  // Uniform float in [lo, hi].
  float range(float lo, float hi) { return lo + (hi - lo) * value(); }
  // Uniform float in [0, 1].
  float value() { return float(gen_() >> 8) * (1.0f / float((1u << 24) - 1)); }

 private:
  std::mt19937 gen_{1};
};

Random& random();

}  // namespace engine
