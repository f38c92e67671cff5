#pragma once
// Seeded white noise (splitmix64): the same seed always gives the same samples, on every machine.
#include <cstdint>

namespace synth {

class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed) {}

  // Mixes several numbers (a recipe's seed, a part, a note) into one well-spread seed.
  static std::uint64_t seed_of(std::uint64_t recipe_seed, std::uint64_t part, std::uint64_t note) {
    const std::uint64_t part_seed = Noise(recipe_seed).next() ^ part;
    return Noise(Noise(part_seed).next() ^ note).next();
  }

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [-1, 1).
  double sample() { return double(next() >> 11) * 0x1.0p-52 - 1.0; }

 private:
  std::uint64_t state_;
};

}  // namespace synth
