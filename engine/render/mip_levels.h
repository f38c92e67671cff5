#pragma once
// The smaller pictures of a texture's mip chain, made on the CPU by averaging 2 x 2 texels.
// Drivers that make them themselves (glGenerateMipmap) can be slow: a software renderer draws
// each level, compiling shaders for it, at the moment the first page is shown. The asset tools
// store the chain in the texture file with the same averaging, so a built picture looks the same
// as one whose chain the renderer makes.
#include <algorithm>
#include <vector>

#include "engine/assets/texture_file.h"

namespace engine {

// Textures at least this big on a side get mipmaps: they are the ones shown smaller than they are.
// Distance fields never do: averaged distances thin out small glyphs until strokes vanish.
constexpr std::uint32_t mipmap_min_side = 256;
constexpr bool wants_mipmaps(std::uint32_t width, std::uint32_t height) {
  return std::max(width, height) >= mipmap_min_side;
}

// The next level of the chain: half the size (rounded down, at least 1), each texel the average
// of the 2 x 2 (or fewer, at an odd edge) texels it covers.
TextureData half_size(const TextureData& level);

// The levels a texture file of this picture carries: the whole chain down to 1 x 1 when the
// renderer mipmaps a picture of its size, else the picture alone.
std::vector<TextureData> levels_to_store(TextureData level0);

}  // namespace engine
