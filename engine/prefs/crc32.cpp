/*
 * Runs one shared constexpr calculator, set up with the reflected IEEE polynomial, over the bytes.
 */
#include "engine/prefs/crc32.h"

#include "engine/core/reflected_crc.h"

namespace engine {
namespace {
constexpr ReflectedCrc32 ieee(0xEDB88320u);
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) { return ieee(data, size); }

}  // namespace engine
