#include "engine/render/texture_window.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/texture_file.h"

namespace engine {
namespace {

// A window saves room only when it holds at most this share of its levels.
constexpr double largest_share_in_window = 0.5;
// Below this many texels in its finest level held, a picture is small enough to hold whole: a
// window would only cost loads from the file as the part shown moves (a particle sheet's sprites).
constexpr double fewest_texels_windowed = 512.0 * 512.0;
// The sampler works from a chain of at least this many levels as it does from a whole chain (a
// single level is another way of sampling, compiled anew by a software renderer).
constexpr std::uint32_t fewest_levels_held = 2;

// [first, last) texels of a side of `side` texels that cover [low, high] of it, with `step` texels
// more on either side, widened to multiples of `step`.
std::pair<std::uint32_t, std::uint32_t> span_of(float low, float high, std::uint32_t side, std::uint32_t step) {
  const double first = std::floor(double(low) * side / step) - 1, last = std::ceil(double(high) * side / step) + 1;
  const double steps = double(side / step);
  return {std::uint32_t(std::clamp(first, 0.0, steps)) * step, std::uint32_t(std::clamp(last, 0.0, steps)) * step};
}

}  // namespace

std::array<float, 4> TextureWindow::uv_transform(std::uint32_t level_width, std::uint32_t level_height) const {
  if (whole) return {1, 1, 0, 0};
  return {float(double(level_width) / width()), float(double(level_height) / height()), float(-double(x0) / width()),
          float(-double(y0) / height())};
}

bool TextureWindow::holds(const TextureWindow& wanted) const {
  if (whole) return true;  // finer levels of a whole chain come as they always have
  if (wanted.whole || wanted.first_level < first_level ||
      wanted.first_level + wanted.levels > first_level + levels)
    return false;
  const std::uint32_t scale = 1u << (wanted.first_level - first_level);
  return wanted.x0 * scale >= x0 && wanted.y0 * scale >= y0 && wanted.x1 * scale <= x1 && wanted.y1 * scale <= y1;
}

TextureWindow whole_chain_from(std::uint32_t first_level, std::uint32_t width, std::uint32_t height,
                               std::uint32_t levels) {
  first_level = std::min(first_level, levels - 1);
  return {first_level, levels - first_level, 0, 0, level_side(width, first_level), level_side(height, first_level), true};
}

TextureWindow window_for(const UvFootprint& footprint, std::uint32_t width, std::uint32_t height, std::uint32_t levels) {
  const std::uint32_t first = finest_level_sampled(footprint.smallest, width, height, levels);
  const TextureWindow whole = whole_chain_from(first, width, height, levels);
  const std::uint32_t coarsest = finest_level_sampled(footprint.largest, width, height, levels);
  const std::uint32_t held = std::max(fewest_levels_held, coarsest - std::min(coarsest, first) + 1);
  if (footprint.u0 > footprint.u1 || footprint.v0 > footprint.v1 || first + held > levels ||
      double(whole.x1) * whole.y1 < fewest_texels_windowed)
    return whole;
  // A texel of the coarsest level held, in texels of the finest.
  const std::uint32_t step = 1u << (held - 1);
  if (whole.x1 % step != 0 || whole.y1 % step != 0) return whole;
  const auto [x0, x1] = span_of(footprint.u0, footprint.u1, whole.x1, step);
  const auto [y0, y1] = span_of(footprint.v0, footprint.v1, whole.y1, step);
  if (x1 <= x0 || y1 <= y0 || double(x1 - x0) * (y1 - y0) > largest_share_in_window * whole.x1 * whole.y1) return whole;
  return {first, held, x0, y0, x1, y1, false};
}

}  // namespace engine
