#pragma once
// Casting rays into the scene: the nearest enabled collider of an active object. Colliders hit at
// the same depth (targets side by side on one plane whose areas overlap) go to the one whose centre
// is nearer the hit: between two neighbouring dots, the nearer dot wins.
#include <cstdint>
#include <optional>

#include "engine/picking/collider.h"

namespace engine {

class Scene;

constexpr std::uint32_t all_layers = 0xffffffffu;

std::optional<Hit> raycast(const Scene& scene, const Ray& ray, std::uint32_t layer_mask = all_layers);

}  // namespace engine
