/*
 * Plain float values passed by copy, with the componentwise arithmetic and the few vector
 * functions that matrices and ray tests build on.
 */
#pragma once
// Small value types for positions, directions, colours and transforms.
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  // Declaring the constructor below would otherwise take the default one away.
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  // Compares exactly, with no tolerance for rounding.
  constexpr bool operator==(const Vec3&) const = default;
};

constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float length(Vec3 v) { return std::sqrt(dot(v, v)); }
// A zero vector comes back as zero instead of dividing by zero; (3, 0, 4) has length 5 and gives
// (0.6, 0, 0.8).
inline Vec3 normalized(Vec3 v) {
  const float l = length(v);
  return l > 0 ? v * (1.0f / l) : Vec3{};
}
inline bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Colour: red, green, blue, alpha in 0..1.
struct Color {
  // The default is opaque white, which leaves the other colour unchanged when multiplied.
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

}  // namespace engine
