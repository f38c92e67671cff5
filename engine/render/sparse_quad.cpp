#include "engine/render/sparse_quad.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "engine/render/finest_level.h"

namespace engine {
namespace {

// The corners in the order a plane gives them.
enum Corner : std::uint32_t { bottom_left, bottom_right, top_left, top_right, corners };

// How far the fourth corner may lie from where a parallelogram puts it, as a share of the sides:
// far below a pixel, so that interpolating across the pieces is interpolating across the quad.
constexpr float parallelogram_slack = 1e-5f;

// Two triangles over the four corners, meeting along one diagonal.
bool two_triangles_over_corners(const std::vector<std::uint32_t>& indices) {
  if (indices.size() != 6) return false;
  unsigned used[2] = {0, 0};
  for (std::size_t k = 0; k < indices.size(); ++k) {
    if (indices[k] >= corners) return false;
    used[k / 3] |= 1u << indices[k];
  }
  const unsigned shared = used[0] & used[1];
  return std::popcount(used[0]) == 3 && std::popcount(used[1]) == 3 &&
         (shared == (1u << bottom_left | 1u << top_right) || shared == (1u << bottom_right | 1u << top_left));
}

bool parallelogram(const std::vector<Vec3>& p) {
  const Vec3 across = p[bottom_right] - p[bottom_left], up = p[top_left] - p[bottom_left];
  const Vec3 off = p[top_right] - (p[bottom_right] + up);
  const float slack = parallelogram_slack * (length(across) + length(up));
  return std::fabs(off.x) <= slack && std::fabs(off.y) <= slack && std::fabs(off.z) <= slack;
}

// The texture rectangle [left, right] x [bottom, top] of an upright quad inside the texture.
struct UvRect {
  float left, bottom, right, top;
};
bool upright_rect(const std::vector<Vec2>& uv, UvRect& r) {
  r = {uv[bottom_left].x, uv[bottom_left].y, uv[top_right].x, uv[top_right].y};
  const bool corners_agree = uv[bottom_right].x == r.right && uv[bottom_right].y == r.bottom &&
                             uv[top_left].x == r.left && uv[top_left].y == r.top;
  return corners_agree && 0 <= r.left && r.left < r.right && r.right <= 1 && 0 <= r.bottom && r.bottom < r.top &&
         r.top <= 1;
}

bool one_colour(const std::vector<Color>& colors) {
  return colors.empty() || (colors.size() == corners && std::all_of(colors.begin(), colors.end(),
                                                                    [&](const Color& c) { return c == colors[0]; }));
}

// The alpha that `mode` samples is what the occupancy looked at.
bool samples_what_was_looked_at(PixelFormat format, SampleMode mode) {
  return (format == PixelFormat::rgba8 && mode == SampleMode::rgba) ||
         (format == PixelFormat::a8 && mode == SampleMode::coverage);
}

// The levels the quad's pixels may sample, when the occupancy looked at each of them; nothing else.
std::optional<LevelRange> levels_looked_at(const Texture& texture, const Mesh& mesh, const Mat4& world,
                                           const CameraView& camera) {
  if (camera.width <= 0 || camera.height <= 0) return std::nullopt;
  RenderVertex v[corners];
  for (std::uint32_t k = 0; k < corners; ++k) {
    const Vec3 p = world.transform_point(mesh.positions[k]);
    v[k] = {p.x, p.y, p.z, mesh.uvs[k].x, mesh.uvs[k].y, 0, 0, 0, 0};
  }
  const Mat4 view_projection = camera.projection * camera.view;
  const TextureData& d = texture.data;
  const std::uint32_t levels = full_chain_levels(d.width, d.height);
  LevelRange range{levels, 0};
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const RenderVertex* triangle[3] = {&v[mesh.indices[t]], &v[mesh.indices[t + 1]], &v[mesh.indices[t + 2]]};
    const LevelRange r = levels_sampled(view_projection, triangle, camera.width, camera.height, d.width, d.height, levels);
    range = {std::min(range.finest, r.finest), std::max(range.coarsest, r.coarsest)};
  }
  // A chain on the GPU from a coarser level than the pixels want is sampled from its first level.
  range.coarsest = std::max(range.coarsest, texture.gpu_first_level);
  for (std::uint32_t level = range.finest; level <= range.coarsest; ++level)
    if (!texture.occupancy.looked_at(level)) return std::nullopt;
  return range;
}

// The point at (s, t) of the parallelogram, worked out in double so that it is off by no more
// than its rounding to float.
Vec3 at_share(const std::vector<Vec3>& p, double s, double t) {
  auto one = [&](float Vec3::*axis) {
    const double bottom = std::lerp(double(p[bottom_left].*axis), double(p[bottom_right].*axis), s);
    const double top = std::lerp(double(p[top_left].*axis), double(p[top_right].*axis), s);
    return float(std::lerp(bottom, top, t));
  };
  return {one(&Vec3::x), one(&Vec3::y), one(&Vec3::z)};
}

// The cells [first, end) that the texture stretch [lo, hi] (0..1) meets, of `cells` cells of
// `cell` texels across a level `side` texels long; and where a cell boundary lies in the stretch.
struct CellSpan {
  float lo, hi;
  double cell_in_uv;
  std::uint32_t first, end;

  CellSpan(float lo_, float hi_, std::uint32_t cell, std::uint32_t side, std::uint32_t cells)
      : lo(lo_), hi(hi_), cell_in_uv(double(cell) / side) {
    first = std::min(cells - 1, std::uint32_t(std::floor(lo / cell_in_uv)));
    end = std::clamp(std::uint32_t(std::ceil(hi / cell_in_uv)), first + 1, cells);
  }
  // Where cell boundary `c` (first..end) lies: the stretch's own ends at its first and last.
  float at(std::uint32_t c) const {
    if (c == first) return lo;
    if (c == end) return hi;
    return float(c * cell_in_uv);
  }
  // The same as a share of the stretch, exactly 0 and 1 at its ends.
  double share(std::uint32_t c) const {
    if (c == first) return 0;
    if (c == end) return 1;
    return (double(at(c)) - lo) / (double(hi) - lo);
  }
};

}  // namespace

void SparseQuad::gather(const TexelOccupancy& occupancy, LevelRange levels, std::uint32_t c0, std::uint32_t c1,
                        std::uint32_t r0, std::uint32_t r1) {
  pieces_.clear();
  open_.clear();
  auto filled = [&](std::uint32_t column, std::uint32_t row) {
    for (std::uint32_t level = levels.finest; level <= levels.coarsest; ++level)
      if (occupancy.filled(level, column, row)) return true;
    return false;
  };
  for (std::uint32_t row = r0; row < r1; ++row) {
    still_open_.clear();
    std::size_t below = 0;
    for (std::uint32_t c = c0; c < c1;) {
      if (!filled(c, row)) {
        ++c;
        continue;
      }
      const std::uint32_t run = c;
      while (c < c1 && filled(c, row)) ++c;
      while (below < open_.size() && pieces_[open_[below]].c0 < run) ++below;
      if (below < open_.size() && pieces_[open_[below]].c0 == run && pieces_[open_[below]].c1 == c) {
        ++pieces_[open_[below]].r1;
        still_open_.push_back(open_[below]);
      } else {
        still_open_.push_back(pieces_.size());
        pieces_.push_back({run, c, row, row + 1});
      }
    }
    open_.swap(still_open_);
  }
}

const Mesh& SparseQuad::cut(const Mesh& mesh, const Texture* texture, SampleMode mode, const Mat4& world,
                            const CameraView& camera) {
  UvRect uv;
  if (!texture || !texture->occupancy.known_for(texture->version) ||
      !samples_what_was_looked_at(texture->occupancy.format(), mode) || mesh.positions.size() != corners ||
      mesh.uvs.size() != corners || !two_triangles_over_corners(mesh.indices) || !upright_rect(mesh.uvs, uv) ||
      !one_colour(mesh.colors) || !parallelogram(mesh.positions))
    return mesh;
  const std::optional<LevelRange> levels = levels_looked_at(*texture, mesh, world, camera);
  if (!levels) return mesh;

  const TexelOccupancy& occupancy = texture->occupancy;
  const CellSpan across(uv.left, uv.right, occupancy.cell_texels(), occupancy.level_width(), occupancy.columns());
  const CellSpan up(uv.bottom, uv.top, occupancy.cell_texels(), occupancy.level_height(), occupancy.rows());
  gather(occupancy, *levels, across.first, across.end, up.first, up.end);
  double drawn = 0;
  for (const Piece& p : pieces_)
    drawn += (across.share(p.c1) - across.share(p.c0)) * (up.share(p.r1) - up.share(p.r0));
  if (drawn > most_drawn_share) return mesh;

  Mesh& out = pieces_mesh_;
  out.positions.clear();
  out.uvs.clear();
  out.colors.clear();
  out.indices.clear();
  if (pieces_.empty()) {
    out.positions = mesh.positions;
    out.uvs = mesh.uvs;
    out.colors = mesh.colors;
    return out;
  }
  const std::vector<Vec3>& p = mesh.positions;
  for (const Piece& piece : pieces_) {
    const auto base = std::uint32_t(out.positions.size());
    // The piece's corners in the plane's order, each where the quad has that texture coordinate.
    for (std::uint32_t corner = 0; corner < corners; ++corner) {
      const std::uint32_t c = corner & 1u ? piece.c1 : piece.c0, r = corner & 2u ? piece.r1 : piece.r0;
      out.positions.push_back(at_share(p, across.share(c), up.share(r)));
      out.uvs.push_back({across.at(c), up.at(r)});
    }
    for (std::uint32_t i : mesh.indices) out.indices.push_back(base + i);
  }
  if (!mesh.colors.empty()) out.colors.assign(out.positions.size(), mesh.colors[0]);
  return out;
}

}  // namespace engine
