#include "engine/bundles/crc32c.h"

#include "engine/core/reflected_crc.h"

namespace engine {
namespace {
constexpr ReflectedCrc32 castagnoli(0x82F63B78u);
}

std::uint32_t crc32c(const std::uint8_t* data, std::size_t size) { return castagnoli(data, size); }

}  // namespace engine
