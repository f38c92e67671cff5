/*
 * Simulates particles in world space and writes them out as quads in the emitter's space. play()
 * resets the emission clock and emits the burst; simulate() moves and removes the old particles
 * before it emits new ones, so a newborn is first drawn at age 0. Both create particles through
 * emit(), which holds the limit on their number. write_mesh() changes nothing in the system: size,
 * colour and sheet column are worked out from each particle's age.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float deg_to_rad = std::numbers::pi_v<float> / 180.0f;

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings, std::uint32_t seed) : settings_(settings) { random_.seed(seed); }

// Particles still alive from an earlier play() stay and count towards the maximum.
void ParticleSystem::play(const Mat4& emitter_world) {
  emitting_ = true;
  emit_time_ = 0;
  emit_owed_ = 0;
  emit(settings_.burst, emitter_world);
}

void ParticleSystem::simulate(float dt, const Mat4& emitter_world) {
  // Written as a negation so that a NaN step is turned away along with zero and negative ones.
  if (!(dt > 0)) return;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so the new speed already counts in this step: from rest,
    // with gravity -10 and dt 0.5, the velocity becomes -5 and the particle moves -2.5.
    p.velocity = p.velocity + settings_.gravity * dt;
    p.position = p.position + p.velocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!emitting_) return;

  float step = dt;
  // The last step earns particles only for the time left: with duration 1, 0.75 s gone and dt 0.5,
  // step is 0.25.
  if (!settings_.looping && emit_time_ + dt >= settings_.duration) {
    step = std::max(0.0f, settings_.duration - emit_time_);
    emitting_ = false;
  }
  emit_time_ += dt;
  // The time past the loop's end is kept: 1.25 s in a loop of 1 s goes on from 0.25. A step
  // spanning several loops still gives one burst. The duration test keeps fmod from dividing by
  // zero.
  if (settings_.looping && settings_.duration > 0 && emit_time_ >= settings_.duration) {
    emit_time_ = std::fmod(emit_time_, settings_.duration);
    emit(settings_.burst, emitter_world);  // every loop starts with its burst
  }
  // Carrying the fraction keeps the average rate right at any frame length: rate 10 with steps of
  // 0.25 s earns 2.5, emits 2 and keeps 0.5, then emits 3.
  emit_owed_ += settings_.rate * step;
  const int due = int(emit_owed_);
  emit_owed_ -= float(due);
  emit(due, emitter_world);
}

Vec3 ParticleSystem::random_direction(float max_angle_degrees) {
  // Uniform over the cap of the unit sphere within the angle of +z.
  const float cos_max = std::cos(std::clamp(max_angle_degrees, 0.0f, 180.0f) * deg_to_rad);
  // Equal slices of a sphere's height have equal area, so a uniform z spreads directions evenly;
  // drawing the angle uniformly would crowd them around the axis. For 60 degrees z runs from 0.5
  // to 1.
  const float z = random_.range(cos_max, 1.0f);
  const float around = random_.range(0.0f, 2 * std::numbers::pi_v<float>);
  const float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(around), r * std::sin(around), z};
}

void ParticleSystem::emit(int count, const Mat4& emitter_world) {
  const ParticleSettings& s = settings_;
  // Particles over the limit are dropped, not emitted later. If the maximum was lowered below the
  // live number, count is negative and the loop does not run.
  count = std::min(count, s.max_particles - int(particles_.size()));
  for (int i = 0; i < count; ++i) {
    Vec3 direction, offset;
    switch (s.shape) {
      case EmitShape::sphere:
      case EmitShape::cone:
        direction = random_direction(s.shape == EmitShape::sphere ? 180.0f : s.spread_degrees);
        // The cube root fills the ball evenly, as volume grows with the cube of the radius: a draw
        // of 1/8 lands at half the radius.
        offset = random_direction(180.0f) * (s.radius * std::cbrt(random_.value()));
        break;
      case EmitShape::circle: {
        const float around = random_.range(0.0f, 2 * std::numbers::pi_v<float>);
        direction = {std::cos(around), std::sin(around), 0};
        // For a disc the square root does the same: a draw of 1/4 lands at half the radius.
        offset = direction * (s.radius * std::sqrt(random_.value()));
        break;
      }
    }
    Particle p;
    p.position = emitter_world.transform_point(offset);
    // Normalising after the transform keeps the emitter's scale out of the speed, though it does
    // scale the starting offset.
    p.velocity = normalized(emitter_world.transform_vector(direction)) * random_.range(s.speed_min, s.speed_max);
    p.age = 0;
    // The floor keeps write_mesh() from dividing by a zero lifetime.
    p.lifetime = std::max(1e-3f, random_.range(s.lifetime_min, s.lifetime_max));
    p.size = random_.range(s.size_min, s.size_max);
    p.rotation = random_.range(s.rotation_min, s.rotation_max);
    p.color = mix(s.start_color_a, s.start_color_b, random_.value());
    const int rows = std::max(1, s.sheet_rows);
    p.row = s.row >= 0 ? std::min(s.row, rows - 1) : random_.range(0, rows);
    particles_.push_back(p);
  }
}

void ParticleSystem::write_mesh(Mesh& mesh, const Mat4& emitter_world) const {
  const ParticleSettings& s = settings_;
  // The mesh is drawn with the emitter's matrix, so its inverse is applied here to cancel it;
  // particles already born therefore stay put in the world when the emitter moves.
  const Mat4 to_local = emitter_world.inverse();
  const std::size_t n = particles_.size();
  mesh.positions.resize(n * 4);
  mesh.uvs.resize(n * 4);
  mesh.colors.resize(n * 4);
  mesh.indices.resize(n * 6);
  const int rows = std::max(1, s.sheet_rows), columns = std::max(1, s.sheet_columns);
  for (std::size_t i = 0; i < n; ++i) {
    const Particle& p = particles_[i];
    const float life = p.age / p.lifetime;
    // Half the side length, as corners are measured from the centre: size 2 with end_size 0 gives
    // 0.5 at mid-life.
    const float half = p.size * (1 + (s.end_size - 1) * life) / 2;
    const float c = std::cos(p.rotation * deg_to_rad) * half, sn = std::sin(p.rotation * deg_to_rad) * half;
    const Vec3 right{c, sn, 0}, up{-sn, c, 0};
    const Vec3 corners[4] = {p.position - right - up, p.position + right - up, p.position - right + up,
                             p.position + right + up};
    // With 4 columns, life 0.6 gives int(2.4) = 2. The cap holds the index on the sheet should the
    // product reach the column count.
    const int column = std::min(columns - 1, int(life * float(columns)));
    const float u0 = float(column) / float(columns), u1 = float(column + 1) / float(columns);
    const float v1 = 1 - float(p.row) / float(rows), v0 = 1 - float(p.row + 1) / float(rows);  // row 0 at the top
    const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    const Color color = p.color * mix({1, 1, 1, 1}, s.end_color, life);
    for (int k = 0; k < 4; ++k) {
      mesh.positions[i * 4 + std::size_t(k)] = to_local.transform_point(corners[k]);
      mesh.uvs[i * 4 + std::size_t(k)] = uvs[k];
      mesh.colors[i * 4 + std::size_t(k)] = color;
    }
    const auto v = std::uint32_t(i * 4);
    // Corners run bottom left, bottom right, top left, top right; both triangles share the
    // diagonal from 0 to 3 and wind the same way.
    const std::uint32_t quad[6] = {v, v + 3, v + 1, v, v + 2, v + 3};
    std::copy(quad, quad + 6, mesh.indices.begin() + std::ptrdiff_t(i * 6));
  }
  mesh.changed();
}

}  // namespace engine
