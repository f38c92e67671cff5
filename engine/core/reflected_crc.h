#pragma once
// A 32-bit CRC in its reflected form (lowest bit first), eight bytes at a time through eight tables
// of remainders ("slicing by eight"; the checks of the first screen's bundle entries, in the
// browser, take a fraction of the time of one table a byte), the last bytes one at a time: the
// CRC-32 of the store and the CRC-32C of the bundles differ only in their polynomial.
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
      remainders_[0][value] = r;
    }
    // Table k: the remainder of a byte followed by k zero bytes.
    for (std::size_t k = 1; k < slice; ++k)
      for (std::uint32_t value = 0; value < 256; ++value) {
        const std::uint32_t before = remainders_[k - 1][value];
        remainders_[k][value] = (before >> 8) ^ remainders_[0][before & 0xFF];
      }
  }

  std::uint32_t operator()(const std::uint8_t* data, std::size_t size) const {
    std::uint32_t r = ~0u;
    for (; size >= slice; size -= slice, data += slice) {
      const std::uint32_t low = r ^ little_endian_word(data);
      const std::uint32_t high = little_endian_word(data + 4);
      r = remainders_[7][low & 0xFF] ^ remainders_[6][(low >> 8) & 0xFF] ^ remainders_[5][(low >> 16) & 0xFF] ^
          remainders_[4][low >> 24] ^ remainders_[3][high & 0xFF] ^ remainders_[2][(high >> 8) & 0xFF] ^
          remainders_[1][(high >> 16) & 0xFF] ^ remainders_[0][high >> 24];
    }
    for (; size > 0; --size, ++data) r = remainders_[0][(r ^ *data) & 0xFF] ^ (r >> 8);
    return ~r;
  }

 private:
  static constexpr std::size_t slice = 8;  // bytes taken at a time, one table each

  static std::uint32_t little_endian_word(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
  }

  std::array<std::array<std::uint32_t, 256>, slice> remainders_{};
};

}  // namespace engine
