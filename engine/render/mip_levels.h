#pragma once
// The smaller pictures of a texture's mip chain, made on the CPU by averaging 2 x 2 texels.
// Drivers that make them themselves (glGenerateMipmap) can be slow: a software renderer draws
// each level, compiling shaders for it, at the moment the first page is shown.
#include "engine/assets/texture_file.h"

namespace engine {

// The next level of the chain: half the size (rounded down, at least 1), each texel the average
// of the 2 x 2 (or fewer, at an odd edge) texels it covers.
TextureData half_size(const TextureData& level);

}  // namespace engine
