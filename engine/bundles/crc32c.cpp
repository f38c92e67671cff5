#include "engine/bundles/crc32c.h"

#include <array>

namespace engine {
namespace {

constexpr std::uint32_t castagnoli_reflected = 0x82F63B78u;

// One byte at a time: the remainder of each byte value, the polynomial taken bit by bit.
constexpr std::array<std::uint32_t, 256> byte_remainders() {
  std::array<std::uint32_t, 256> out{};
  for (std::uint32_t value = 0; value < 256; ++value) {
    std::uint32_t r = value;
    for (int bit = 0; bit < 8; ++bit) r = (r >> 1) ^ ((r & 1) ? castagnoli_reflected : 0);
    out[value] = r;
  }
  return out;
}

constexpr auto remainders = byte_remainders();

}  // namespace

std::uint32_t crc32c(const std::uint8_t* data, std::size_t size) {
  std::uint32_t r = ~0u;
  for (std::size_t i = 0; i < size; ++i) r = remainders[(r ^ data[i]) & 0xFF] ^ (r >> 8);
  return ~r;
}

}  // namespace engine
