#include "tools/ui_meshes/brush_meshes.h"

#include <cmath>
#include <numbers>

#include "tools/ui_meshes/shape_builder.h"

namespace ui_meshes {
namespace {

// The parts are drawn along the brush: u from the tip (0) to the end of the handle, v across it
// (positive on the upper left, the lit side), in the drawing's own units (the brush is
// drawn_length long); the meshes are scaled to brush_length.
constexpr float drawn_length = 2.53f;
constexpr float outline = 0.055f;  // about a fortieth of the brush, as every sprite's outline

constexpr Rgba outline_colour{59, 51, 64, 255};
constexpr Rgba fill_colour{222, 222, 222, 255};  // under the material's tint
constexpr Rgba highlight_colour{255, 255, 255, 255};
constexpr Rgba crimp_colour{168, 166, 170, 255};

struct Part {
  std::vector<P2> core;  // convex, counter-clockwise in (u, v)
  float radius;
  P2 highlight_from, highlight_to;
  float highlight_radius;
};

const Part bristles{{{0.07f, 0}, {0.42f, -0.21f}, {0.77f, -0.15f}, {0.77f, 0.15f}, {0.42f, 0.21f}}, 0.07f,
                    {0.26f, 0.12f}, {0.62f, 0.11f}, 0.04f};
const Part ferrule{{{0.88f, -0.19f}, {1.26f, -0.19f}, {1.26f, 0.19f}, {0.88f, 0.19f}}, 0.04f,
                   {0.93f, 0.135f}, {1.21f, 0.135f}, 0.035f};
const Part handle{{{1.26f, -0.11f}, {1.95f, -0.15f}, {2.46f, -0.09f}, {2.46f, 0.09f}, {1.95f, 0.15f}, {1.26f, 0.11f}},
                  0.07f, {1.40f, 0.09f}, {2.30f, 0.10f}, 0.04f};
// The crimp across the ferrule.
constexpr float crimp_from = 1.15f, crimp_to = 1.185f, crimp_half_width = 0.225f;

// From the brush's own (u, v) to the mesh's x, y: leaning right, scaled to brush_length.
std::vector<P2> placed(const std::vector<P2>& uv) {
  const float lean = brush_lean * std::numbers::pi_v<float> / 180, k = brush_length / drawn_length;
  const P2 along{std::sin(lean), std::cos(lean)}, across{-std::cos(lean), std::sin(lean)};
  std::vector<P2> out;
  for (const P2& p : uv) out.push_back({(p.x * along.x + p.y * across.x) * k, (p.x * along.y + p.y * across.y) * k});
  return out;
}

void draw_part(ShapeBuilder& b, const Part& p) {
  b.fill(placed(rounded_polygon(p.core, p.radius + outline)), outline_colour);
  b.fill(placed(rounded_polygon(p.core, p.radius)), fill_colour);
  b.fill(placed(capsule(p.highlight_from, p.highlight_to, p.highlight_radius)), highlight_colour);
}

}  // namespace

engine::MeshData brush_bristles() {
  ShapeBuilder b;
  draw_part(b, bristles);
  return b.mesh();
}

engine::MeshData brush_ferrule() {
  ShapeBuilder b;
  draw_part(b, ferrule);
  b.fill(placed({{crimp_from, -crimp_half_width}, {crimp_to, -crimp_half_width}, {crimp_to, crimp_half_width},
                 {crimp_from, crimp_half_width}}),
         crimp_colour);
  return b.mesh();
}

engine::MeshData brush_handle() {
  ShapeBuilder b;
  draw_part(b, handle);
  return b.mesh();
}

}  // namespace ui_meshes
