/*
 * Finds where a world-space ray first meets a collider's shape. Collider::raycast() carries the
 * ray into the object's local space, runs the test for its shape there and turns the nearest
 * parameter t back into a world point, a distance and a texture coordinate. The helpers report
 * only t, and for triangles the weights u and v.
 */
#include "engine/picking/collider.h"

#include <cmath>
#include <limits>

#include "engine/scene/object.h"

namespace engine {
namespace {

// Slab test against an axis-aligned box; flat (zero-depth) boxes work too.
std::optional<float> hit_box(const Ray& r, Vec3 lo, Vec3 hi) {
  // The interval of t inside all slabs so far. Starting at 0 rules out hits behind the origin, and
  // a ray that starts inside the box hits at 0.
  float t0 = 0, t1 = std::numeric_limits<float>::max();
  const float o[3] = {r.origin.x, r.origin.y, r.origin.z}, d[3] = {r.direction.x, r.direction.y, r.direction.z};
  const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of planes never crosses them, so it must already lie between
    // them.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < l[i] || o[i] > h[i]) return std::nullopt;
      continue;
    }
    float a = (l[i] - o[i]) / d[i], b = (h[i] - o[i]) / d[i];
    if (a > b) std::swap(a, b);
    t0 = std::fmax(t0, a);
    t1 = std::fmin(t1, b);
    // The strict comparison lets flat boxes through: with both planes at z = 0, origin z = -5 and
    // direction z = 1, both ends of the interval are 5.
    if (t0 > t1) return std::nullopt;
  }
  return t0;
}

// Points on an edge shared by two triangles (the diagonal of every quad) land on either side of it
// by rounding; this much slack keeps them from slipping through both.
constexpr float edge_slack = 1e-5f;

// Möller–Trumbore; both faces count.
std::optional<float> hit_triangle(const Ray& r, Vec3 a, Vec3 b, Vec3 c, float& u, float& v) {
  const Vec3 e1 = b - a, e2 = c - a, p = cross(r.direction, e2);
  const float det = dot(e1, p);
  // Near zero the ray runs parallel to the triangle. The sign is ignored, which is what lets back
  // faces count.
  if (std::fabs(det) < 1e-12f) return std::nullopt;
  const float inv = 1.0f / det;
  const Vec3 s = r.origin - a;
  // u and v are the weights of b and c at the hit; a gets the rest, 1 - u - v.
  u = dot(s, p) * inv;
  if (u < -edge_slack || u > 1 + edge_slack) return std::nullopt;
  const Vec3 q = cross(s, e1);
  v = dot(r.direction, q) * inv;
  if (v < -edge_slack || u + v > 1 + edge_slack) return std::nullopt;
  const float t = dot(e2, q) * inv;
  if (t < 0) return std::nullopt;
  return t;
}

}  // namespace

std::optional<Hit> Collider::raycast(const Ray& world_ray) const {
  if (!enabled) return std::nullopt;
  const Object& o = object();
  const Mat4& world = o.world_matrix();
  const Mat4 inv = world.inverse();
  // Work in local space with an unnormalised direction, so t is the same on both sides.
  const Ray local{inv.transform_point(world_ray.origin), inv.transform_vector(world_ray.direction)};
  std::optional<float> best;
  Vec2 uv{};
  if (shape == Shape::box) {
    const Vec3 half = size * 0.5f;
    const Vec3 lo = center - half, hi = center + half;
    best = hit_box(local, lo, hi);
    if (best) {
      const Vec3 p = local.at(*best);
      // A side without extent has no position across it, so it reports the middle instead of
      // dividing by zero.
      uv = {size.x > 0 ? (p.x - lo.x) / size.x : 0.5f, size.y > 0 ? (p.y - lo.y) / size.y : 0.5f};
    }
  } else if (shape == Shape::disc) {
    // A ray running within the disc's plane, or parallel to it, counts as a miss.
    if (std::fabs(local.direction.z) > 1e-12f) {
      const float t = (center.z - local.origin.z) / local.direction.z;
      const Vec3 p = local.at(t);
      const float dx = p.x - center.x, dy = p.y - center.y;
      if (t >= 0 && dx * dx + dy * dy <= radius * radius) {
        best = t;
        // Maps the disc's bounding square to 0..1: with radius 0.5, a hit 0.3 right of the centre
        // has u = 0.8.
        uv = {0.5f + dx / (2 * radius), 0.5f + dy / (2 * radius)};
      }
    }
  } else if (mesh) {
    const auto& pos = mesh->positions;
    const auto& idx = mesh->indices;
    // Leftover indices that do not fill a triangle are ignored: of 7 indices, 6 are used.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
      const auto ia = idx[i], ib = idx[i + 1], ic = idx[i + 2];
      if (ia >= pos.size() || ib >= pos.size() || ic >= pos.size()) continue;
      float u = 0, v = 0;
      const auto t = hit_triangle(local, pos[ia], pos[ib], pos[ic], u, v);
      if (t && (!best || *t < *best)) {
        best = t;
        // Without one texture coordinate per position, uv stays (0, 0).
        if (mesh->uvs.size() == pos.size()) {
          const Vec2 ta = mesh->uvs[ia], tb = mesh->uvs[ib], tc = mesh->uvs[ic];
          const float w = 1 - u - v;
          uv = {ta.x * w + tb.x * u + tc.x * v, ta.y * w + tb.y * u + tc.y * v};
        }
      }
    }
  }
  if (!best) return std::nullopt;
  Hit h;
  h.object = const_cast<Object*>(&o);
  h.point = world.transform_point(local.at(*best));
  // Measured in world units, because t equals the distance only if the ray's direction has unit
  // length.
  h.distance = length(h.point - world_ray.origin);
  h.uv = uv;
  return h;
}

}  // namespace engine
