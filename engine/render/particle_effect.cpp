/*
 * Ties a particle system to its object's renderer: each update simulates with the object's current
 * world matrix, then rewrites the renderer's own mesh.
 */
#include "engine/render/particle_effect.h"

#include <limits>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {

void ParticleEffect::awake() {
  system_.seed(std::uint32_t(random().range(0, std::numeric_limits<int>::max())));
  if (!object().get<MeshRenderer>()) object().add<MeshRenderer>();
}

void ParticleEffect::start() {
  if (play_on_start) play();
}

void ParticleEffect::update() {
  // A dead system is still processed while its mesh shows particles, as after clear() on a stopped
  // one; that pass empties the mesh and resets the flag.
  if (!system_.alive() && !drawn_any_) return;
  system_.simulate(time().delta_time, object().world_matrix());
  redraw();
}

void ParticleEffect::play() {
  system_.play(object().world_matrix());
  redraw();
}

// Affects particles emitted from now on; live ones keep the colour drawn at birth.
void ParticleEffect::set_start_colors(Color a, Color b) {
  system_.settings().start_color_a = a;
  system_.settings().start_color_b = b;
}

void ParticleEffect::redraw() {
  MeshRenderer* r = object().get<MeshRenderer>();
  if (!r) return;
  system_.write_mesh(r->own_mesh(), object().world_matrix());
  drawn_any_ = system_.particle_count() > 0;
}

}  // namespace engine
