#pragma once
// CRC-32 (the IEEE polynomial used by zip and PNG) over a run of bytes.
#include <cstddef>
#include <cstdint>

namespace engine {

std::uint32_t crc32(const std::uint8_t* data, std::size_t size);

}  // namespace engine
