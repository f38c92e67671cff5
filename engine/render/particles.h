#pragma once
// Particle systems simulated on the CPU: bursts and steady emission for a while (or looping),
// particles with a lifetime, speed, gravity, a size and colour that change over their life, and
// one row of a texture sheet each. Every random choice comes from the system's own seeded source,
// so a seeded run repeats exactly. A system that does not loop ends by itself: it stops emitting
// after its duration and is dead once its last particle has lived out its life.
#include <cstdint>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/mat4.h"
#include "engine/render/mesh.h"

namespace engine {

// Where particles start and which way they fly, in the emitter's own axes.
enum class EmitShape {
  sphere,  // from a ball of `radius`, in every direction
  cone,    // from a ball of `radius`, within `spread_degrees` of the emitter's +z
  circle,  // from a disc of `radius` in the emitter's x-y plane, outwards in that plane
};

struct ParticleSettings {
  // Emission.
  float duration = 1;      // seconds of emission after play()
  bool looping = false;    // emit again and again, never end by itself
  int burst = 0;           // particles emitted at once by play()
  float rate = 0;          // particles a second while emitting
  int max_particles = 256;
  EmitShape shape = EmitShape::sphere;
  float radius = 0;
  float spread_degrees = 30;

  // Each particle at birth: a value drawn between min and max.
  float lifetime_min = 1, lifetime_max = 1;  // seconds
  float speed_min = 0, speed_max = 0;        // world units a second
  float size_min = 1, size_max = 1;          // world units
  float rotation_min = 0, rotation_max = 0;  // degrees about the view axis
  Color start_color_a, start_color_b;        // start colour: a random mix of the two

  // Over its life (multipliers go linearly from 1 at birth to these at the end).
  Vec3 gravity{};               // world units a second, per second
  float end_size = 1;
  Color end_color{1, 1, 1, 0};  // the default fades out

  // Texture sheet: rows x columns cells; each particle shows one row, the columns step by over its
  // life (a single column shows the whole row).
  int sheet_rows = 1, sheet_columns = 1;
  int row = -1;  // the row every particle shows; -1 picks a random row for each particle
};

class ParticleSystem {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}, std::uint32_t seed = 1);

  ParticleSettings& settings() { return settings_; }
  const ParticleSettings& settings() const { return settings_; }
  void seed(std::uint32_t seed) { random_.seed(seed); }

  // Starts from the beginning: the burst now, at the emitter's place, then emission for the duration.
  void play(const Mat4& emitter_world);
  // No more emission; live particles finish their lives.
  void stop() { emitting_ = false; }
  void clear() { particles_.clear(); }
  // Advances by `dt` seconds: ages and moves the particles, emits new ones.
  void simulate(float dt, const Mat4& emitter_world);

  bool emitting() const { return emitting_; }
  std::size_t particle_count() const { return particles_.size(); }
  // Still emitting or some particles left.
  bool alive() const { return emitting_ || !particles_.empty(); }

  // One quad per particle, facing the camera (which looks along +z), in the emitter's own space.
  void write_mesh(Mesh& mesh, const Mat4& emitter_world) const;

 private:
  struct Particle {
    Vec3 position, velocity;
    float age, lifetime, size, rotation;
    Color color;
    int row;
  };
  void emit(int count, const Mat4& emitter_world);
  Vec3 random_direction(float max_angle_degrees);

  ParticleSettings settings_;
  Random random_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float emit_time_ = 0;   // seconds since play()
  float emit_owed_ = 0;   // fraction of a particle the rate has earned but not yet emitted
};

}  // namespace engine
