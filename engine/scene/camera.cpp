/*
 * Converts between world space and the screen, reading the object's position and turn anew on
 * every call. Screen points become rays by way of viewport coordinates, and world points come back
 * through the view matrix. Both ways use the same half-height tangent, so they agree.
 */
#include "engine/scene/camera.h"

#include <cmath>
#include <numbers>

#include "engine/scene/object.h"

namespace engine {

Mat4 Camera::view() const {
  const Object& o = object();
  // The camera is never scaled; the view is the inverse of its position and turn.
  return Mat4::trs(o.world_position(), o.world_rotation(), {1, 1, 1}).inverse();
}

Mat4 Camera::projection(float aspect) const { return Mat4::perspective(fov_y_degrees, aspect, near_plane, far_plane); }

Ray Camera::viewport_ray(float vx, float vy, float aspect) const {
  // Half the angle in radians: 60 degrees gives tan 30, about 0.577 at distance 1.
  const float half_h = std::tan(fov_y_degrees * std::numbers::pi_v<float> / 360.0f);
  const float half_w = half_h * aspect;
  const Vec3 local_dir = normalized({(2 * vx - 1) * half_w, (2 * vy - 1) * half_h, 1});
  const Object& o = object();
  const Mat4 turn = Mat4::rotation_euler(o.world_rotation());
  const Vec3 dir = normalized(turn.transform_vector(local_dir));
  // The near plane is flat, so slanted rays need a longer step: local z 0.8 with near 0.1 gives
  // 0.125.
  return {o.world_position() + dir * (near_plane / local_dir.z), dir};
}

Ray Camera::screen_ray(float px, float py, float width, float height) const {
  if (width <= 0 || height <= 0) return viewport_ray(0.5f, 0.5f, 1);
  return viewport_ray(px / width, py / height, width / height);
}

Vec3 Camera::world_to_screen(Vec3 p, float width, float height) const {
  const Vec3 v = view().transform_point(p);
  const float half_h = std::tan(fov_y_degrees * std::numbers::pi_v<float> / 360.0f);
  const float aspect = height > 0 ? width / height : 1;
  // Points level with or behind the camera have no pixel; z not above 0 tells the caller.
  if (v.z <= 0) return {0, 0, v.z};
  const float nx = v.x / (v.z * half_h * aspect), ny = v.y / (v.z * half_h);
  return {(nx + 1) * 0.5f * width, (ny + 1) * 0.5f * height, v.z};
}

}  // namespace engine
