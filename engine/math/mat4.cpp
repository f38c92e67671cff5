/*
 * Builds the rotation and projection matrices and inverts general ones. Each builder starts from
 * the identity that a new Mat4 holds and overwrites only the cells that differ. Matrices act on
 * column vectors, so in a product the rightmost factor applies first. Angles come in as degrees
 * and are turned into radians here.
 */
#include "engine/math/mat4.h"

#include <numbers>

namespace engine {
namespace {
constexpr float deg_to_rad = std::numbers::pi_v<float> / 180.0f;

// Takes axis 0, 1 or 2 for x, y or z; i and j are the two axes that follow it cyclically. For axis
// 1 they are z and x, so 90 degrees takes (0, 0, 1) to (1, 0, 0).
Mat4 rot_axis(int axis, float degrees) {
  const float a = degrees * deg_to_rad, c = std::cos(a), s = std::sin(a);
  Mat4 r;
  // Left-handed: a positive angle turns y towards z around x, z towards x around y, x towards y around z.
  const int i = (axis + 1) % 3, j = (axis + 2) % 3;
  r.at(i, i) = c; r.at(i, j) = -s;
  r.at(j, i) = s; r.at(j, j) = c;
  return r;
}
}  // namespace

// The order matters: with d = (90, 90, 0) the vector (0, 1, 0) first turns to (0, 0, 1) around x
// and then to (1, 0, 0) around y. The other way round it would end at (0, 0, 1).
Mat4 Mat4::rotation_euler(Vec3 d) {
  // Applied to a vector: z first, then x, then y.
  return rot_axis(1, d.y) * rot_axis(0, d.x) * rot_axis(2, d.z);
}

// Needs a field of view between 0 and 180 degrees, a non-zero aspect and n different from f, or
// the divisions break down.
Mat4 Mat4::perspective(float fov_y_degrees, float aspect, float n, float f) {
  // The cotangent of half the angle: 90 degrees gives 1, and a narrower view gives a larger scale.
  const float t = 1.0f / std::tan(fov_y_degrees * deg_to_rad * 0.5f);
  Mat4 r;
  r.at(0, 0) = t / aspect;
  r.at(1, 1) = t;
  // This cell and the next map depth to -1..1 after the division by w. With n = 1 and f = 3 they
  // are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives 3 / 3 = 1.
  r.at(2, 2) = (f + n) / (f - n);
  r.at(2, 3) = -2.0f * f * n / (f - n);
  // Copies z into w, which makes distant things smaller. The identity's 1 in the corner must go as
  // well, or w would be z + 1.
  r.at(3, 2) = 1.0f;
  r.at(3, 3) = 0.0f;
  return r;
}

// Scales each range to a length of 2 and shifts its middle to 0: with l = 0 and r = 800, x = 0
// lands on -1 and x = 800 on 1. Opposite bounds must differ.
Mat4 Mat4::orthographic(float l, float r, float b, float t, float n, float f) {
  Mat4 o;
  o.at(0, 0) = 2.0f / (r - l);
  o.at(1, 1) = 2.0f / (t - b);
  o.at(2, 2) = 2.0f / (f - n);
  o.at(0, 3) = -(r + l) / (r - l);
  o.at(1, 3) = -(t + b) / (t - b);
  o.at(2, 3) = -(f + n) / (f - n);
  return o;
}

Mat4 Mat4::inverse() const {
  // Cofactor expansion of the general 4x4 inverse.
  const float* a = m;
  // Holds the adjugate, in the same element order as m, until it is divided by the determinant.
  float inv[16];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Reuses four finished cofactors against the first column. A scaling by 2 gives 2 * 4 = 8, and
  // so 4 / 8 = 0.5 on the diagonal.
  float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  Mat4 r;
  // A matrix with a determinant of exactly zero yields the identity, and the caller gets no other
  // sign of it.
  if (det == 0) return r;
  det = 1.0f / det;
  for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * det;
  return r;
}

}  // namespace engine
