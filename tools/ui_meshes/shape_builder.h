#pragma once
// Building the play screen's small meshes from shapes: flat rounded outlines for the brush, bodies
// of revolution for the paint pots. There is no depth buffer, so a mesh draws its triangles in the
// order they are added: outlines first, then fills, then highlights, and for bodies the faces
// seen from the usual view, far ones first.
#include <cstdint>
#include <vector>

#include "engine/assets/mesh_file.h"

namespace ui_meshes {

struct P2 {
  float x = 0, y = 0;
};
struct P3 {
  float x = 0, y = 0, z = 0;
};
using Rgba = engine::MeshData::Rgba8;

// Outline of a convex polygon (counter-clockwise) grown by `radius`: its corners become arcs.
std::vector<P2> rounded_polygon(const std::vector<P2>& core, float radius);
// A capsule: the segment from a to b grown by `radius`.
std::vector<P2> capsule(P2 a, P2 b, float radius);

class ShapeBuilder {
 public:
  // A convex outline filled in one colour at depth z (a fan around its centre).
  void fill(const std::vector<P2>& outline, Rgba colour, float z = 0);
  void triangle(P3 a, P3 b, P3 c, Rgba colour);
  const engine::MeshData& mesh() const { return mesh_; }

 private:
  engine::MeshData mesh_;
};

// One face of a body, kept until the faces are sorted for drawing.
struct Face {
  P3 a, b, c;
  Rgba colour;
};

// Draws faces farthest first along the view direction `view` (unit, pointing away from the eye).
void add_far_to_near(ShapeBuilder& out, std::vector<Face> faces, P3 view);

P3 sub(P3 a, P3 b);
P3 cross(P3 a, P3 b);
float dot(P3 a, P3 b);
P3 unit(P3 v);

}  // namespace ui_meshes
