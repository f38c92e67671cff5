/*
 * Turns a point on a panel into a colour read from the picture's pixels. Both public functions
 * refuse an unreadable picture first, then let picture_point convert the point to texels; one
 * takes the texel there and the other weighs four neighbours. Every read goes through texel, whose
 * clamping repeats the outermost texels at the edges.
 */
#include "menus/swatch_sampling.h"

#include <algorithm>
#include <cmath>

namespace menus {
namespace {

constexpr float byte_max = 255;

bool readable(const engine::TextureData& p) {
  // Widening the width first keeps the byte count from overflowing in 32 bits. A buffer longer
  // than needed is accepted, a shorter one is not.
  return p.width > 0 && p.height > 0 && p.format == engine::PixelFormat::rgba8 &&
         p.pixels.size() >= std::size_t(p.width) * p.height * 4;
}

// Where (u, v) of the panel falls in the picture, in texels (not yet clamped).
engine::Vec2 picture_point(const engine::TextureData& p, engine::Vec2 uv, const AtlasRect& rect) {
  // std::clamp lets NaN through, so finiteness is tested first; NaN and both infinities become 0.
  const float u = std::isfinite(uv.x) ? std::clamp(uv.x, 0.0f, 1.0f) : 0, v = std::isfinite(uv.y) ? std::clamp(uv.y, 0.0f, 1.0f) : 0;
  return {(rect[0] + u * (rect[2] - rect[0])) * float(p.width), (rect[1] + v * (rect[3] - rect[1])) * float(p.height)};
}

// Rows run from the bottom up.
engine::Color texel(const engine::TextureData& p, int column, int row) {
  column = std::clamp(column, 0, int(p.width) - 1);
  row = std::clamp(row, 0, int(p.height) - 1);
  const std::uint8_t* t = &p.pixels[(std::size_t(row) * p.width + std::size_t(column)) * 4];
  return {t[0] / byte_max, t[1] / byte_max, t[2] / byte_max, t[3] / byte_max};
}

engine::Color mix(const engine::Color& a, const engine::Color& b, float f) {
  return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
}

}  // namespace

std::optional<engine::Color> swatch_texel(const engine::TextureData& picture, engine::Vec2 uv, const AtlasRect& rect) {
  if (!readable(picture)) return std::nullopt;
  const engine::Vec2 at = picture_point(picture, uv, rect);
  // With u = 1 and a rect reaching 1, the column equals the width, one past the last; texel brings
  // it back.
  return texel(picture, int(std::floor(at.x)), int(std::floor(at.y)));
}

std::optional<engine::Color> swatch_blend(const engine::TextureData& picture, engine::Vec2 uv, const AtlasRect& rect) {
  if (!readable(picture)) return std::nullopt;
  // Texel centres stand at half-texel positions.
  const engine::Vec2 at = picture_point(picture, uv, rect);
  const float x = at.x - 0.5f, y = at.y - 0.5f;
  // At 3.25 texels x is 2.75, so x0 = 2 and fx = 0.75: a quarter of texel 2, three quarters of
  // texel 3. At 0.2 floor gives x0 = -1, where truncation would give 0 and a negative weight;
  // texel then reads column 0 for both.
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = x - float(x0), fy = y - float(y0);
  const engine::Color bottom = mix(texel(picture, x0, y0), texel(picture, x0 + 1, y0), fx);
  const engine::Color top = mix(texel(picture, x0, y0 + 1), texel(picture, x0 + 1, y0 + 1), fx);
  return mix(bottom, top, fy);
}

}  // namespace menus
