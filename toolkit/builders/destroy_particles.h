#pragma once
// Cleans up after a particle effect: once the effect on the same object has nothing left alive
// (no emission, no particle), the object goes. The dot and region effects put one on every effect
// instance they make.
#include "engine/render/particle_effect.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"

class DestroyParticles : public engine::Behaviour {
 public:
  engine::Handle<engine::ParticleEffect> ps;

  void start() override;
  void update() override;
  const char* type_name() const override { return "DestroyParticles"; }
};
