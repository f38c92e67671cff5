#pragma once
// Where the parts of a zstd frame lie (RFC 8878), for tests that damage one part of a frame.
#include <cstddef>
#include <cstdint>

namespace bundle_test {

// The size of the header of the zstd frame at `frame`, from its descriptor byte (RFC 8878, 3.1.1.1):
// the magic number, the descriptor, the window byte unless the frame is a single segment, the
// dictionary id and the content size. The first block's header follows.
inline std::size_t zstd_frame_header_size(const std::uint8_t* frame) {
  const std::uint8_t descriptor = frame[4];
  const bool single_segment = descriptor & 0x20;
  constexpr std::size_t dictionary_id_sizes[] = {0, 1, 2, 4};
  constexpr std::size_t content_size_sizes[] = {0, 2, 4, 8};
  const std::size_t content_size_size = (descriptor >> 6) == 0 ? (single_segment ? 1 : 0) : content_size_sizes[descriptor >> 6];
  return 4 + 1 + (single_segment ? 0 : 1) + dictionary_id_sizes[descriptor & 3] + content_size_size;
}

// A block header: three bytes, little-endian; bit 0 says the block is the last, bits 1 and 2 give its
// type (0 raw, 1 one byte repeated, 2 compressed, 3 reserved), the rest its size.
constexpr std::size_t block_header_size = 3;
constexpr std::uint8_t block_type_bits = 0x06;
constexpr std::uint32_t compressed_block = 2;
inline std::uint32_t block_header(const std::uint8_t* at) { return at[0] | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16; }
inline std::uint32_t block_type(std::uint32_t header) { return (header >> 1) & 3; }
inline std::uint32_t block_size(std::uint32_t header) { return header >> 3; }

}  // namespace bundle_test
