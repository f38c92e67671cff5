/*
 * Records an edit to a material in its own version and in the shared change counter.
 */
#include "engine/render/material.h"

#include "engine/render/change_counter.h"

namespace engine {
void Material::changed() {
  ++version;
  mark_visual_change();
}
}  // namespace engine
