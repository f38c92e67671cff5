/*
 * Looks the effect up once in start() and polls it in update(); an object without an effect is
 * left alone.
 */
#include "toolkit/builders/destroy_particles.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"

void DestroyParticles::start() {
  if (auto* effect = object().get<engine::ParticleEffect>()) ps = effect->handle<engine::ParticleEffect>();
}

void DestroyParticles::update() {
  const engine::ParticleEffect* effect = ps.get();
  if (effect && !effect->alive()) object().scene().destroy(object());
}
