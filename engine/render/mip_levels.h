#pragma once
// The smaller pictures of a texture's mip chain, made on the CPU by averaging 2 x 2 texels.
// Drivers that make them themselves (glGenerateMipmap) can be slow: a software renderer draws
// each level, compiling shaders for it, at the moment the first page is shown. The asset tools
// store the chain in the texture file with the same averaging, so a built picture looks the same
// as one whose chain the renderer makes.
#include <vector>

#include "engine/assets/texture_file.h"

namespace engine {

// The next level of the chain: half the size (rounded down, at least 1), each texel the average
// of the 2 x 2 (or fewer, at an odd edge) texels it covers.
TextureData half_size(const TextureData& level);

// The whole chain, level 0 first, down to 1 x 1: what the renderer samples every colour texture
// through, small ones too. A software renderer compiles a shader variant for each sampling state
// it meets, so one state for every colour texture saves a compile at the first page. Distance
// fields never sample a chain: averaged distances thin out small glyphs until strokes vanish.
std::vector<TextureData> mip_chain(TextureData level0);

}  // namespace engine
