#pragma once
// How the packer stores a texture file compressed: each level's record in a zstd frame of its own
// (the header goes with level 0), so that a reader passes over the levels the screen does not need
// without unpacking them, and each level raw or as pixel runs, whichever makes the smaller frame.
// (Raw levels unpack straight into the band that goes to the GPU, but zstd takes about as long
// over the raw pixels of a flat-coloured level as over its runs, and their expanding, together.)
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/bundles/bundle_format.h"

namespace engine {

struct CompressedTexture {
  Codec codec = Codec::zstd;          // zstd for a single level, else zstd_frames
  std::vector<std::uint8_t> file;     // the texture file re-encoded level by level: the entry's bytes
  std::vector<std::uint8_t> frames;   // its stored bytes
};

// The texture file `raw` stored level by level, or nothing when it is not a texture file that reads
// well (it is then packed as any other entry).
std::optional<CompressedTexture> compress_texture(std::span<const std::uint8_t> raw);

}  // namespace engine
