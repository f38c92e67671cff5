#include "engine/bundles/crc32c.h"

#include <cstring>

#include "engine/core/reflected_crc.h"

namespace engine {
namespace {

constexpr ReflectedCrc32 castagnoli(0x82F63B78u);

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// x86-64 processors since 2008 compute CRC-32C in one instruction, eight bytes at a time: the
// checks of the first page's entries then take a few million instructions instead of a hundred.
__attribute__((target("sse4.2"))) std::uint32_t crc32c_by_instruction(const std::uint8_t* data, std::size_t size) {
  std::uint64_t r = ~0u;
  for (; size >= sizeof(std::uint64_t); size -= sizeof(std::uint64_t), data += sizeof(std::uint64_t)) {
    std::uint64_t word;
    std::memcpy(&word, data, sizeof word);
    r = __builtin_ia32_crc32di(r, word);
  }
  auto narrow = std::uint32_t(r);
  for (; size > 0; --size, ++data) narrow = __builtin_ia32_crc32qi(narrow, *data);
  return ~narrow;
}
bool has_crc_instruction() {
  static const bool has = (__builtin_cpu_init(), __builtin_cpu_supports("sse4.2"));
  return has;
}
#endif

}  // namespace

std::uint32_t crc32c(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  if (has_crc_instruction()) return crc32c_by_instruction(data, size);
#endif
  return castagnoli(data, size);
}

}  // namespace engine
