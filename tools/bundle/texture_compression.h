#pragma once
// How the packer stores a texture file compressed: each level's pixels in a zstd frame of their own,
// and each level's encoding and size in a small frame before them (the file's header goes with level
// 0's), so that a reader passes over the levels the screen does not need without unpacking any of
// their bytes, and each level raw or as pixel runs, whichever makes the smaller frame.
// (Raw levels unpack straight into the band that goes to the GPU, but zstd takes about as long
// over the raw pixels of a flat-coloured level as over its runs, and their expanding, together.)
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/bundles/bundle_format.h"

namespace engine {

struct CompressedTexture {
  std::vector<std::uint8_t> file;    // the texture file re-encoded level by level: the entry's bytes
  std::vector<std::uint8_t> frames;  // its stored bytes (codec zstd_frames)
};

// The texture file `raw` stored level by level, or nothing when it is not a texture file that reads
// well (it is then packed as any other entry).
std::optional<CompressedTexture> compress_texture(std::span<const std::uint8_t> raw);

}  // namespace engine
