/*
 * Packs four bytes into an integer by shifting, and reads one back by shift and mask.
 */
#include "storage/byte_packing.h"

#include <algorithm>
#include <cstdint>

namespace l {
namespace {
// Unsigned, because 255 << 24 does not fit a signed int.
std::uint32_t clamp_byte(int v) { return std::uint32_t(std::clamp(v, 0, 255)); }
}  // namespace

int btoi(int b1, int b2, int b3, int b4) {
  return int(clamp_byte(b1) | clamp_byte(b2) << 8 | clamp_byte(b3) << 16 | clamp_byte(b4) << 24);
}

int itob(int v, int pos) {
  if (pos < 1 || pos > 4) return 0;
  return int((std::uint32_t(v) >> (8 * (pos - 1))) & 0xFFu);
}

}  // namespace l
