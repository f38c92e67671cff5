#pragma once
// How the packer stores a texture file compressed: each level's record in a zstd frame of its own
// (the header goes with level 0), so that a reader passes over the levels the screen does not need
// without unpacking them, and each level raw unless pixel runs make its frame much smaller, so that
// the levels that are shown unpack straight into the band that goes to the GPU.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/bundles/bundle_format.h"

namespace engine {

// A level stays raw unless its runs' frame is smaller than its raw frame by at least this share
// (1/n) of the raw frame: raw levels cost the installed game a little room and save the start-up
// the expanding of runs.
constexpr std::size_t runs_saving_share = 8;

struct CompressedTexture {
  Codec codec = Codec::zstd;          // zstd for a single level, else zstd_frames
  std::vector<std::uint8_t> file;     // the texture file re-encoded level by level: the entry's bytes
  std::vector<std::uint8_t> frames;   // its stored bytes
};

// The texture file `raw` stored level by level, or nothing when it is not a texture file that reads
// well (it is then packed as any other entry).
std::optional<CompressedTexture> compress_texture(std::span<const std::uint8_t> raw);

}  // namespace engine
