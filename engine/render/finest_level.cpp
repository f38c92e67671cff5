#include "engine/render/finest_level.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A sampler measures a pixel's footprint by its longer side, never shorter than the side of a
// square of the same area: judged by the area, a level is only ever as coarse as the sampler's or
// finer. This much of a level more towards the finer side covers the sampler's approximate
// logarithm and the small changes of the footprint across a triangle seen in perspective. No more
// than that: the pages menu's panel is drawn at 0.67 of its texels (0.57 of a level down), which
// the sampler reads from level 1; a wider margin kept level 0 of its atlas on the GPU as well,
// four times the room of all its other levels.
constexpr float level_margin = 0.05f;

struct ScreenPoint {
  float x = 0, y = 0;
  bool in_front = false;
};

ScreenPoint on_screen(const Mat4& m, const RenderVertex& v, int width, int height) {
  auto row = [&](int r) { return m.at(r, 0) * v.x + m.at(r, 1) * v.y + m.at(r, 2) * v.z + m.at(r, 3); };
  const float w = row(3);
  if (!(w > 0)) return {};
  return {(row(0) / w * 0.5f + 0.5f) * float(width), (row(1) / w * 0.5f + 0.5f) * float(height), true};
}

// Clip-space w of a vertex.
float clip_w(const Mat4& m, const RenderVertex& v) { return m.at(3, 0) * v.x + m.at(3, 1) * v.y + m.at(3, 2) * v.z + m.at(3, 3); }

// How far the corners' depths may differ for a triangle to count as seen without perspective.
constexpr float flat_depth_slack = 1e-5f;

// The nearest level to a footprint `rho` texels of level 0 wide, `towards` levels off the middle.
std::uint32_t nearest_level(double rho, double towards, std::uint32_t coarsest) {
  if (!(rho > 0)) return 0;
  const double level = std::floor(std::log2(rho) + 0.5 + towards);
  return level <= 0 ? 0 : std::min(coarsest, std::uint32_t(level));
}

float triangle_area(float ax, float ay, float bx, float by, float cx, float cy) {
  return std::fabs((bx - ax) * (cy - ay) - (cx - ax) * (by - ay)) * 0.5f;
}

}  // namespace

UvFootprint uv_footprint(const RenderFrame& frame, const DrawBatch& batch, int width, int height) {
  UvFootprint f;
  bool on_screen_seen = false;
  const std::size_t end = std::min<std::size_t>(std::size_t(batch.first_index) + batch.index_count, frame.indices.size());
  for (std::size_t i = batch.first_index; i + 3 <= end; i += 3) {
    const RenderVertex* v[3];
    ScreenPoint p[3];
    bool behind = false;
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t index = frame.indices[i + std::size_t(k)];
      if (index >= frame.vertices.size()) return f;  // the draw list never makes one
      v[k] = &frame.vertices[index];
      p[k] = on_screen(frame.view_projection, *v[k], width, height);
      behind = behind || !p[k].in_front;
      f.u0 = std::min(f.u0, v[k]->u), f.u1 = std::max(f.u1, v[k]->u);
      f.v0 = std::min(f.v0, v[k]->v), f.v1 = std::max(f.v1, v[k]->v);
    }
    // Reaching behind the eye, the triangle's footprint is not one slope: any level it may be.
    if (behind) {
      f.smallest = 0;
      f.largest = std::numeric_limits<float>::max();
      on_screen_seen = true;
      continue;
    }
    const float left = std::min({p[0].x, p[1].x, p[2].x}), right = std::max({p[0].x, p[1].x, p[2].x});
    const float bottom = std::min({p[0].y, p[1].y, p[2].y}), top = std::max({p[0].y, p[1].y, p[2].y});
    const bool outside = right < 0 || left > float(width) || top < 0 || bottom > float(height);
    const float pixels = triangle_area(p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
    if (outside || !(pixels > 0)) continue;
    const float uv = triangle_area(v[0]->u, v[0]->v, v[1]->u, v[1]->v, v[2]->u, v[2]->v);
    f.smallest = std::min(f.smallest, uv / pixels);
    f.largest = on_screen_seen ? std::max(f.largest, uv / pixels) : uv / pixels;
    on_screen_seen = true;
  }
  return f;
}

UvFootprint joined(const UvFootprint& a, const UvFootprint& b) {
  const auto largest = [](float x, float y) {
    if (x == nothing_on_screen) return y;
    return y == nothing_on_screen ? x : std::max(x, y);
  };
  return {std::min(a.smallest, b.smallest), largest(a.largest, b.largest), std::min(a.u0, b.u0),
          std::min(a.v0, b.v0),             std::max(a.u1, b.u1),          std::max(a.v1, b.v1)};
}

std::uint32_t finest_level_sampled(float uv_area_per_pixel, std::uint32_t width, std::uint32_t height,
                                   std::uint32_t levels) {
  const std::uint32_t coarsest = levels > 0 ? levels - 1 : 0;
  if (uv_area_per_pixel == nothing_on_screen) return coarsest;
  const double texels_per_pixel = double(uv_area_per_pixel) * width * height;
  if (!(texels_per_pixel > 0)) return 0;
  // The sampler's level of detail is log2 of the footprint's side; it takes the nearest level.
  const double lod = 0.5 * std::log2(texels_per_pixel);
  const double level = std::floor(lod + 0.5 - level_margin);
  return level <= 0 ? 0 : std::min(coarsest, std::uint32_t(level));
}

LevelRange levels_sampled(const Mat4& view_projection, const RenderVertex* const (&v)[3], int screen_width,
                          int screen_height, std::uint32_t width, std::uint32_t height, std::uint32_t levels) {
  const LevelRange every{0, levels > 0 ? levels - 1 : 0};
  const float w0 = clip_w(view_projection, *v[0]);
  ScreenPoint p[3];
  for (int k = 0; k < 3; ++k) {
    p[k] = on_screen(view_projection, *v[k], screen_width, screen_height);
    if (!p[k].in_front || std::fabs(clip_w(view_projection, *v[k]) - w0) > flat_depth_slack * w0) return every;
  }
  // The texture's texels per screen pixel, across (x) and up (y): the inverse of the screen edges
  // times the texture edges.
  const double ex1 = p[1].x - p[0].x, ey1 = p[1].y - p[0].y, ex2 = p[2].x - p[0].x, ey2 = p[2].y - p[0].y;
  const double det = ex1 * ey2 - ex2 * ey1;
  if (!(std::fabs(det) > 0)) return every;
  const double du1 = (v[1]->u - v[0]->u) * double(width), du2 = (v[2]->u - v[0]->u) * double(width);
  const double dv1 = (v[1]->v - v[0]->v) * double(height), dv2 = (v[2]->v - v[0]->v) * double(height);
  const double dudx = (du1 * ey2 - du2 * ey1) / det, dudy = (du2 * ex1 - du1 * ex2) / det;
  const double dvdx = (dv1 * ey2 - dv2 * ey1) / det, dvdy = (dv2 * ex1 - dv1 * ex2) / det;
  const double least = std::max({std::fabs(dudx), std::fabs(dvdx), std::fabs(dudy), std::fabs(dvdy)});
  const double most = std::max(std::fabs(dudx) + std::fabs(dvdx), std::fabs(dudy) + std::fabs(dvdy));
  return {nearest_level(least, -level_margin, every.coarsest), nearest_level(most, level_margin, every.coarsest)};
}

}  // namespace engine
