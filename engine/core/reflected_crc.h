#pragma once
// A 32-bit CRC in its reflected form (lowest bit first), one byte at a time through a table of the
// remainders of each byte value: the CRC-32 of the store and the CRC-32C of the bundles differ only
// in their polynomial.
#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class ReflectedCrc32 {
 public:
  constexpr explicit ReflectedCrc32(std::uint32_t reflected_polynomial) {
    for (std::uint32_t value = 0; value < 256; ++value) {
      std::uint32_t r = value;
      for (int bit = 0; bit < 8; ++bit) r = (r >> 1) ^ ((r & 1) ? reflected_polynomial : 0);
      remainders_[value] = r;
    }
  }

  std::uint32_t operator()(const std::uint8_t* data, std::size_t size) const {
    std::uint32_t r = ~0u;
    for (std::size_t i = 0; i < size; ++i) r = remainders_[(r ^ data[i]) & 0xFF] ^ (r >> 8);
    return ~r;
  }

 private:
  std::array<std::uint32_t, 256> remainders_{};
};

}  // namespace engine
