#include "tools/ui_meshes/pot_meshes.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "tools/ui_meshes/shape_builder.h"

namespace ui_meshes {
namespace {

// The jar's outer profile from the centre of its base to the inner edge of its rim: (radius, height).
const std::vector<P2> jar_profile{{0, 0},       {0.70f, 0},    {0.80f, 0.03f}, {0.87f, 0.12f}, {0.90f, 0.35f},
                                  {0.90f, 1.05f}, {0.85f, 1.24f}, {0.75f, 1.35f}, {0.79f, 1.41f}, {0.79f, 1.49f},
                                  {0.74f, 1.52f}, {0.68f, 1.52f}};
// The paint's surface, just under the rim, and the label band around the belly.
constexpr float paint_level = 1.5f, paint_radius = 0.69f;
constexpr float band_bottom = 0.45f, band_top = 0.95f, band_lift = 0.012f;

constexpr int segments = 40;
constexpr float outline = 0.06f;

// The usual view in the jar's own space: from the front and above (the game tilts the pots by
// 40 degrees and turns them half round; the camera sees them 35 to 54 degrees off their axis).
const P3 view = unit({0, -0.72f, -0.69f});
// Light from the front and above, the same for both strips (they are mirror images).
const P3 light = unit({0, 0.75f, 0.66f});

constexpr Rgba outline_colour{59, 51, 64, 255};
// Toon shading: a highlight where the light falls full, the body colour, a shade on the turned-away sides.
constexpr float highlight_above = 0.93f, shade_below = 0.45f;
constexpr Rgba jar_light{255, 255, 255, 255}, jar_body{236, 236, 240, 255}, jar_shade{200, 200, 210, 255};
constexpr Rgba paint_light{255, 255, 255, 255}, paint_body{232, 232, 232, 255}, paint_shade{196, 196, 196, 255};

P3 on_ring(P2 profile_point, int segment) {
  const float a = 2 * std::numbers::pi_v<float> * float(segment) / float(segments);
  return {profile_point.x * std::sin(a), profile_point.y, profile_point.x * std::cos(a)};
}

Rgba shaded(P3 normal, Rgba light_colour, Rgba body, Rgba shade) {
  const float l = dot(normal, light);
  return l > highlight_above ? light_colour : l > shade_below ? body : shade;
}

// The surface swept by the profile; faces that the usual view sees from behind are left out
// unless `all` (the outline shell is drawn whole).
std::vector<Face> revolve(const std::vector<P2>& profile, bool all, Rgba light_colour, Rgba body, Rgba shade) {
  std::vector<Face> faces;
  for (std::size_t i = 0; i + 1 < profile.size(); ++i)
    for (int s = 0; s < segments; ++s) {
      const P3 a = on_ring(profile[i], s), b = on_ring(profile[i], s + 1);
      const P3 c = on_ring(profile[i + 1], s + 1), d = on_ring(profile[i + 1], s);
      // The outward normal, from the quad's diagonals (one of its edges is a point at the axis).
      const P3 n = unit(cross(sub(c, a), sub(d, b)));
      if (!all && dot(n, view) >= 0) continue;
      const Rgba colour = shaded(n, light_colour, body, shade);
      faces.push_back({a, b, c, colour});
      faces.push_back({a, c, d, colour});
    }
  return faces;
}

// The profile pushed outward by `by` along its normals (for the outline shell).
std::vector<P2> grown(const std::vector<P2>& profile, float by) {
  std::vector<P2> out;
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const P2 prev = profile[i == 0 ? 0 : i - 1], next = profile[i + 1 < profile.size() ? i + 1 : i];
    float tx = next.x - prev.x, ty = next.y - prev.y;
    const float l = std::hypot(tx, ty);
    tx /= l;
    ty /= l;
    // The profile runs outward and up around the jar: its outside is to the right.
    out.push_back({profile[i].x + ty * by, profile[i].y - tx * by});
  }
  return out;
}

}  // namespace

engine::MeshData pot_jar() {
  ShapeBuilder b;
  for (const Face& f : revolve(grown(jar_profile, outline), true, outline_colour, outline_colour, outline_colour))
    b.triangle(f.a, f.b, f.c, f.colour);
  add_far_to_near(b, revolve(jar_profile, false, jar_light, jar_body, jar_shade), view);
  return b.mesh();
}

engine::MeshData pot_paint() {
  ShapeBuilder b;
  const std::vector<P2> band{{0.90f + band_lift, band_bottom}, {0.90f + band_lift, band_top}};
  add_far_to_near(b, revolve(band, false, paint_light, paint_body, paint_shade), view);
  // The paint's surface: a disc facing up, in the paint's own colour.
  for (int s = 0; s < segments; ++s)
    b.triangle({0, paint_level, 0}, on_ring({paint_radius, paint_level}, s), on_ring({paint_radius, paint_level}, s + 1),
               paint_light);
  return b.mesh();
}

}  // namespace ui_meshes
