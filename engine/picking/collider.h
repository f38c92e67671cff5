#pragma once
// Shapes that rays can hit: a box in the object's local space, a flat disc facing along local z
// (a round target), or a mesh.
#include <optional>

#include "engine/picking/ray.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Object;

struct Hit {
  Object* object = nullptr;
  float distance = 0;  // along the world ray
  Vec3 point;          // world position
  Vec2 uv;             // texture coordinate at the hit (mesh colliders; box: position across the box)
};

class Collider : public Component {
 public:
  enum class Shape { box, disc, mesh };
  Shape shape = Shape::box;
  Vec3 center{};          // box centre, local
  Vec3 size{1, 1, 0};     // box size, local (a zero depth is a flat rectangle)
  float radius = 0.5f;    // disc radius, local, in the plane z = center.z
  MeshPtr mesh;           // mesh shape
  bool enabled = true;

  // Nearest hit of a world-space ray, if any.
  std::optional<Hit> raycast(const Ray& world_ray) const;
};

}  // namespace engine
