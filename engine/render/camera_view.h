#pragma once
// Where the scene is seen from: the camera's view matrix (world to camera space) and projection,
// and the pixels it is seen on.
#include "engine/math/mat4.h"

namespace engine {

struct CameraView {
  Mat4 view;
  Mat4 projection;
  // The picture's size in pixels; 0 when not known (then any level of a texture's chain may be sampled).
  int width = 0, height = 0;

  // A perspective camera with its own world transform (position and Euler rotation in degrees).
  static CameraView perspective(Vec3 position, Vec3 euler_degrees, float fov_y_degrees, float aspect,
                                float near_z, float far_z) {
    return {Mat4::trs(position, euler_degrees, {1, 1, 1}).inverse(),
            Mat4::perspective(fov_y_degrees, aspect, near_z, far_z)};
  }
  // Distance in front of the camera along its view direction.
  float depth_of(Vec3 world) const {
    return view.at(2, 0) * world.x + view.at(2, 1) * world.y + view.at(2, 2) * world.z + view.at(2, 3);
  }
};

}  // namespace engine
