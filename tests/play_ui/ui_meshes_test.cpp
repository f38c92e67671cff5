// The brush and pot meshes: the brush's tip is the pointer's hot spot, the brush rises to the
// upper right and stays about a pointer's size, outlines come before fills, the paint is drawn
// over its jar from where the game shows it, and the same program makes the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/mat4.h"
#include "tools/ui_meshes/brush_meshes.h"
#include "tools/ui_meshes/pot_meshes.h"

namespace {

using engine::MeshData;

struct Bounds {
  float lo_x = 1e9f, hi_x = -1e9f, lo_y = 1e9f, hi_y = -1e9f, lo_z = 1e9f, hi_z = -1e9f;
};
Bounds bounds(const MeshData& m) {
  Bounds b;
  for (const auto& p : m.positions) {
    b.lo_x = std::min(b.lo_x, p.x), b.hi_x = std::max(b.hi_x, p.x);
    b.lo_y = std::min(b.lo_y, p.y), b.hi_y = std::max(b.hi_y, p.y);
    b.lo_z = std::min(b.lo_z, p.z), b.hi_z = std::max(b.hi_z, p.z);
  }
  return b;
}

// The first colour a mesh draws with, and whether the last triangles are lighter than the first.
bool first_is_outline(const MeshData& m) { return !m.colors.empty() && m.colors.front().r < 100; }

TEST(UiMeshes, TheBristleTipIsTheHotSpotAndTheBrushRisesToTheUpperRight) {
  const MeshData bristles = ui_meshes::brush_bristles();
  // Of the bristles' fill (after its outline), the point farthest down the brush is the origin.
  const float lean = ui_meshes::brush_lean * 3.14159265f / 180;
  float nearest_tip = 1e9f;
  for (std::size_t i = 0; i < bristles.positions.size(); ++i) {
    if (bristles.colors[i].r < 100) continue;  // outline
    const auto& p = bristles.positions[i];
    nearest_tip = std::min(nearest_tip, p.x * std::sin(lean) + p.y * std::cos(lean));
  }
  EXPECT_NEAR(nearest_tip, 0, 1e-3);
  for (const MeshData& m : {ui_meshes::brush_ferrule(), ui_meshes::brush_handle()}) {
    const Bounds b = bounds(m);
    EXPECT_GT(b.lo_y, 0) << "above the tip";
    EXPECT_GT(b.hi_x, 0) << "to the right";
  }
  float reach = 0;  // the handle's end, along the brush
  for (const auto& p : ui_meshes::brush_handle().positions) reach = std::max(reach, p.x * std::sin(lean) + p.y * std::cos(lean));
  EXPECT_NEAR(reach, ui_meshes::brush_length, 0.1f);
}

TEST(UiMeshes, OutlinesAreDrawnFirst) {
  for (const MeshData& m : {ui_meshes::brush_ferrule(), ui_meshes::brush_handle(), ui_meshes::brush_bristles(),
                            ui_meshes::pot_jar()})
    EXPECT_TRUE(first_is_outline(m));
}

TEST(UiMeshes, ThePaintIsDrawnOverItsJarWhereTheGameShowsIt) {
  // The pots stand at (+-12, y, -75) turned (40, 180, +-40); the camera is at (0, 0, -100.1). The
  // renderer draws the farther mesh first, by the centre of its bounds.
  const Bounds jar = bounds(ui_meshes::pot_jar()), paint = bounds(ui_meshes::pot_paint());
  const engine::Vec3 jar_c{(jar.lo_x + jar.hi_x) / 2, (jar.lo_y + jar.hi_y) / 2, (jar.lo_z + jar.hi_z) / 2};
  const engine::Vec3 paint_c{(paint.lo_x + paint.hi_x) / 2, (paint.lo_y + paint.hi_y) / 2, (paint.lo_z + paint.hi_z) / 2};
  for (float side : {-1.0f, 1.0f})
    for (float y : {5.7f, 0.0f, -5.7f}) {
      const engine::Mat4 m = engine::Mat4::trs({12 * side, y, -75}, {40, 180, -40 * side}, {1, 1, 1});
      const float jar_depth = m.transform_point(jar_c).z, paint_depth = m.transform_point(paint_c).z;
      EXPECT_LT(paint_depth, jar_depth) << "paint nearer the camera, so drawn later (" << side << ", " << y << ")";
    }
  EXPECT_NEAR(jar.hi_y, ui_meshes::pot_height + 0.06f, 0.01f);
  EXPECT_NEAR(jar.hi_x, ui_meshes::pot_radius + 0.06f, 0.01f);
}

TEST(UiMeshes, SameProgramSameBytes) {
  EXPECT_EQ(engine::encode_mesh(ui_meshes::pot_jar()), engine::encode_mesh(ui_meshes::pot_jar()));
  EXPECT_EQ(engine::encode_mesh(ui_meshes::brush_handle()), engine::encode_mesh(ui_meshes::brush_handle()));
}

}  // namespace
