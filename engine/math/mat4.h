#pragma once
// Column-major 4x4 matrices (as GL expects them) and the transforms the scene needs.
// The world is left-handed: x right, y up, z away from the camera.
#include "engine/math/vec.h"

namespace engine {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // m[col * 4 + row]

  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }

  Mat4 operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c)
      for (int rr = 0; rr < 4; ++rr) {
        float s = 0;
        for (int k = 0; k < 4; ++k) s += at(rr, k) * o.at(k, c);
        r.at(rr, c) = s;
      }
    return r;
  }
  Vec3 transform_point(Vec3 p) const {
    const float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    const float iw = w != 0 ? 1.0f / w : 1.0f;
    return {(at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3)) * iw,
            (at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3)) * iw,
            (at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)) * iw};
  }
  Vec3 transform_vector(Vec3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
  }

  static Mat4 translation(Vec3 t) {
    Mat4 r;
    r.at(0, 3) = t.x; r.at(1, 3) = t.y; r.at(2, 3) = t.z;
    return r;
  }
  static Mat4 scaling(Vec3 s) {
    Mat4 r;
    r.at(0, 0) = s.x; r.at(1, 1) = s.y; r.at(2, 2) = s.z;
    return r;
  }
  // Euler angles in degrees, applied z first, then x, then y; positive angles turn clockwise when
  // looking along the axis (the left-handed convention).
  static Mat4 rotation_euler(Vec3 degrees);
  // Translation * rotation * scale.
  static Mat4 trs(Vec3 t, Vec3 euler_degrees, Vec3 s) { return translation(t) * rotation_euler(euler_degrees) * scaling(s); }
  // Left-handed perspective looking along +z; depth mapped to GL's -1..1.
  static Mat4 perspective(float fov_y_degrees, float aspect, float near_z, float far_z);
  // Camera-space box [left, right] x [bottom, top] x [near_z, far_z] onto the clip cube, no perspective.
  static Mat4 orthographic(float left, float right, float bottom, float top, float near_z, float far_z);
  Mat4 inverse() const;
};

}  // namespace engine
