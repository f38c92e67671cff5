#pragma once
// The part of a texture's mip chain that the GPU holds: the levels that the frames sample and,
// for a big picture of which they show a small part (one frame of a sheet of line pictures), only
// a rectangle of those levels around the texture coordinates they use. The renderer maps the
// frame's texture coordinates into the rectangle (uv * scale + offset), so the picture drawn is the
// same. The rectangle is aligned to a texel of the coarsest level it holds, so each of its levels
// is exactly that part of the picture's own level, and has a margin of that texel on every side
// for the filter.
#include <array>
#include <cstdint>

#include "engine/render/finest_level.h"

namespace engine {

struct TextureWindow {
  std::uint32_t first_level = 0, levels = 1;  // the levels held, from first_level on
  // The texels held of first_level, [x0, x1) x [y0, y1); all of the level when `whole`.
  std::uint32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool whole = true;

  std::uint32_t width() const { return x1 - x0; }
  std::uint32_t height() const { return y1 - y0; }
  // (scale u, scale v, offset u, offset v) taking the picture's texture coordinates to the window's.
  std::array<float, 4> uv_transform(std::uint32_t level_width, std::uint32_t level_height) const;
  // Whether what this window holds serves frames that want `wanted`.
  bool holds(const TextureWindow& wanted) const;
};

// Every level of a width x height chain of `levels` levels from `first_level` on, whole.
TextureWindow whole_chain_from(std::uint32_t first_level, std::uint32_t width, std::uint32_t height,
                               std::uint32_t levels);

// What a frame sampling a width x height chain of `levels` levels with `footprint` needs: the
// levels from the finest to the coarsest it samples (two at least, so the sampler works as it does
// with a whole chain) and the rectangle of them that it reads, when that saves at least half of
// the room of a big picture; else every level from the finest on, whole.
TextureWindow window_for(const UvFootprint& footprint, std::uint32_t width, std::uint32_t height, std::uint32_t levels);

}  // namespace engine
