#pragma once
// Which levels of a texture's mip chain a frame can sample: a picture drawn at half its size or
// smaller never reads its largest level, so that level need not be on the GPU at all. The renderer
// keeps a chain from the finest level its frames have asked for and brings a finer one when a
// frame needs it (a bigger window, a sprite grown in an animation). The sampler picks the nearest
// level (GL_LINEAR_MIPMAP_NEAREST), so a chain that starts at that level draws the same pixels as
// the whole chain.
#include <cstdint>
#include <limits>

#include "engine/render/render_frame.h"

namespace engine {

// No triangle of a batch is on the screen: it samples no level at all.
constexpr float nothing_on_screen = std::numeric_limits<float>::infinity();

// How a batch's triangles on a width x height screen sample their texture: the smallest and the
// largest area of texture (in UV units, the whole picture being 1) that one screen pixel covers
// over the triangles on the screen (nothing_on_screen for both when none is; from 0 to the largest
// float when one reaches behind the eye), and the bounds of the texture coordinates of all its triangles.
struct UvFootprint {
  float smallest = nothing_on_screen, largest = nothing_on_screen;
  float u0 = 1, v0 = 1, u1 = 0, v1 = 0;  // empty while u0 > u1
};
UvFootprint uv_footprint(const RenderFrame& frame, const DrawBatch& batch, int width, int height);
// Two footprints of one texture in a frame, as one.
UvFootprint joined(const UvFootprint& a, const UvFootprint& b);
inline float smallest_uv_area_per_pixel(const RenderFrame& frame, const DrawBatch& batch, int width, int height) {
  return uv_footprint(frame, batch, width, height).smallest;
}

// The finest level of a width x height chain of `levels` levels that a sampler choosing the
// nearest level reads where a pixel covers `uv_area_per_pixel`. It errs towards the finer level
// near the halfway point between two, where the sampler's own estimate of the footprint may fall
// on either side.
std::uint32_t finest_level_sampled(float uv_area_per_pixel, std::uint32_t width, std::uint32_t height,
                                   std::uint32_t levels);

// The levels, finest to coarsest, that a sampler choosing the nearest level may read over the
// triangle `v` (world space) of a picture width x height texels with `levels` levels, on a screen
// of screen_width x screen_height pixels: whichever way the sampler measures a pixel's footprint
// (the longer of its sides across and up, by their lengths or by the larger or the sum of their
// parts). Every level when the triangle is seen in perspective (its corners at different depths),
// reaches behind the eye or has no area.
struct LevelRange {
  std::uint32_t finest = 0, coarsest = 0;
};
LevelRange levels_sampled(const Mat4& view_projection, const RenderVertex* const (&v)[3], int screen_width,
                          int screen_height, std::uint32_t width, std::uint32_t height, std::uint32_t levels);

}  // namespace engine
