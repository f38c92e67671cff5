#include "engine/picking/raycast.h"

#include <cmath>

#include "engine/scene/scene.h"

namespace engine {
namespace {

// Hits nearer to each other than this along the ray lie on the same plane.
constexpr float same_depth = 1e-3f;

// How far from its collider's centre the hit lies.
float off_centre(const Hit& h) {
  const Collider* c = h.object->get<Collider>();
  return length(h.point - h.object->world_matrix().transform_point(c ? c->center : Vec3{}));
}

bool nearer(const Hit& a, const Hit& b) {
  if (std::fabs(a.distance - b.distance) > same_depth) return a.distance < b.distance;
  return off_centre(a) < off_centre(b);
}

}  // namespace

std::optional<Hit> raycast(const Scene& scene, const Ray& ray, std::uint32_t layer_mask) {
  std::optional<Hit> best;
  for (Object* o : scene.objects()) {
    if (o->layer < 0 || o->layer > 31 || !(layer_mask & (1u << o->layer))) continue;
    auto* c = o->get<Collider>();
    if (!c || !c->enabled || !o->active()) continue;
    if (auto h = c->raycast(ray); h && (!best || nearer(*h, *best))) best = h;
  }
  return best;
}

}  // namespace engine
