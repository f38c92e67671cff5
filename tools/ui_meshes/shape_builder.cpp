/*
 * Turns outlines and faces into coloured triangles appended to one mesh. Outlines are made first
 * as point lists, then fill fans them into triangles, while faces of bodies are sorted by depth
 * before they are added. Both paths end in triangle, whose call order becomes the index order.
 */
#include "tools/ui_meshes/shape_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui_meshes {
namespace {
// Arcs are made of steps no wider than this (radians).
constexpr float arc_step = std::numbers::pi_v<float> / 16;
}  // namespace

P3 sub(P3 a, P3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
P3 cross(P3 a, P3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float dot(P3 a, P3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
P3 unit(P3 v) {
  const float l = std::sqrt(dot(v, v));
  return l > 0 ? P3{v.x / l, v.y / l, v.z / l} : P3{};
}

std::vector<P2> rounded_polygon(const std::vector<P2>& core, float radius) {
  std::vector<P2> out;
  const std::size_t n = core.size();
  for (std::size_t i = 0; i < n; ++i) {
    const P2 prev = core[(i + n - 1) % n], here = core[i], next = core[(i + 1) % n];
    // Outward normals of the edges into and out of this corner (the polygon runs counter-clockwise).
    const float a0 = std::atan2(-(here.x - prev.x), here.y - prev.y);
    // atan2 wraps at half a turn, so the end angle is raised until the arc runs counter-clockwise.
    // With a left edge then a down edge, a0 is 90 degrees and a1 is -180, which becomes 180: a
    // quarter turn in 8 steps, 9 points.
    float a1 = std::atan2(-(next.x - here.x), next.y - here.y);
    while (a1 < a0) a1 += 2 * std::numbers::pi_v<float>;
    // Collinear edges give a zero sweep; at least one step keeps the division below valid.
    const int steps = std::max(1, int(std::ceil((a1 - a0) / arc_step)));
    for (int s = 0; s <= steps; ++s) {
      const float a = a0 + (a1 - a0) * float(s) / float(steps);
      out.push_back({here.x + radius * std::cos(a), here.y + radius * std::sin(a)});
    }
  }
  return out;
}

// With two points, each is both neighbours of the other, so each end sweeps a half circle.
std::vector<P2> capsule(P2 a, P2 b, float radius) { return rounded_polygon({a, b}, radius); }

void ShapeBuilder::triangle(P3 a, P3 b, P3 c, Rgba colour) {
  // Taken before the corners are pushed. Vertices are not shared, so neighbouring triangles can
  // differ in colour.
  const auto base = std::uint32_t(mesh_.positions.size());
  for (const P3& p : {a, b, c}) {
    mesh_.positions.push_back({p.x, p.y, p.z});
    mesh_.uvs.push_back({0, 0});
    mesh_.colors.push_back(colour);
  }
  mesh_.indices.insert(mesh_.indices.end(), {base, base + 1, base + 2});
}

void ShapeBuilder::fill(const std::vector<P2>& outline, Rgba colour, float z) {
  P2 centre;
  for (const P2& p : outline) {
    centre.x += p.x / float(outline.size());
    centre.y += p.y / float(outline.size());
  }
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const P2 a = outline[i], b = outline[(i + 1) % outline.size()];
    triangle({centre.x, centre.y, z}, {a.x, a.y, z}, {b.x, b.y, z}, colour);
  }
}

void add_far_to_near(ShapeBuilder& out, std::vector<Face> faces, P3 view) {
  auto depth = [&](const Face& f) { return dot({f.a.x + f.b.x + f.c.x, f.a.y + f.b.y + f.c.y, f.a.z + f.b.z + f.c.z}, view); };
  // The summed corners give three times the centroid's depth, which sorts the same. Ties keep
  // their incoming order, so the result is repeatable.
  std::stable_sort(faces.begin(), faces.end(), [&](const Face& p, const Face& q) { return depth(p) > depth(q); });
  for (const Face& f : faces) out.triangle(f.a, f.b, f.c, f.colour);
}

}  // namespace ui_meshes
