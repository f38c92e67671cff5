#pragma once
// CRC-32C (the Castagnoli polynomial of iSCSI and ext4) over a run of bytes: a bundle entry's checksum.
#include <cstddef>
#include <cstdint>

namespace engine {

std::uint32_t crc32c(const std::uint8_t* data, std::size_t size);

}  // namespace engine
