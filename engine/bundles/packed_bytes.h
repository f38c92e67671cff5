#pragma once
// An entry's bytes as a bundle stores them (raw, or one zstd frame) and the size they unpack to.
// Readers never look at the stored bytes themselves: they take the unpacked bytes whole
// (entry_bytes.h) or a few at a time (entry_stream.h).
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/bundles/bundle_format.h"

namespace engine {

struct PackedBytes {
  Codec codec = Codec::none;
  std::span<const std::uint8_t> stored;
  std::size_t unpacked_size = 0;

  static PackedBytes raw(std::span<const std::uint8_t> bytes) { return {Codec::none, bytes, bytes.size()}; }
  static PackedBytes raw(const std::uint8_t* data, std::size_t size) { return raw({data, size}); }
};

}  // namespace engine
