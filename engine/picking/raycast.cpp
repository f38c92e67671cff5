#include "engine/picking/raycast.h"

#include "engine/scene/scene.h"

namespace engine {

std::optional<Hit> raycast(const Scene& scene, const Ray& ray, std::uint32_t layer_mask) {
  std::optional<Hit> best;
  for (Object* o : scene.objects()) {
    if (o->layer < 0 || o->layer > 31 || !(layer_mask & (1u << o->layer))) continue;
    auto* c = o->get<Collider>();
    if (!c || !c->enabled || !o->active()) continue;
    if (auto h = c->raycast(ray); h && (!best || h->distance < best->distance)) best = h;
  }
  return best;
}

}  // namespace engine
