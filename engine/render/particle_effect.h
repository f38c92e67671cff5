#pragma once
// A particle effect on a scene object: its particle system runs every frame on the game's frame
// time and is drawn by the object's renderer, whose own mesh holds one quad per particle. The
// system's random source is seeded from the program's, so a run with `--seed` repeats.
#include "engine/render/particles.h"
#include "engine/scene/behaviour.h"

namespace engine {

class MeshRenderer;

class ParticleEffect : public Behaviour {
 public:
  explicit ParticleEffect(ParticleSettings settings = {}) : system_(settings) {}
  const char* type_name() const override { return "ParticleEffect"; }

  void awake() override;
  void start() override;
  void update() override;

  // Starts from the beginning (the burst is there at once).
  void play();
  void stop() { system_.stop(); }
  bool alive() const { return system_.alive(); }
  std::size_t particle_count() const { return system_.particle_count(); }

  // Start colours that vary randomly, particle by particle, between two colours.
  void set_start_colors(Color a, Color b);
  // The texture-sheet row every particle shows; -1 for a random row each.
  void set_row(int row) { system_.settings().row = row; }

  ParticleSystem& system() { return system_; }
  bool play_on_start = false;

 private:
  void redraw();
  ParticleSystem system_;
  bool drawn_any_ = false;  // the mesh shows particles that may need clearing
};

}  // namespace engine
