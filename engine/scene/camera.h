#pragma once
// A perspective camera looking along its object's +z. Screen pixels have their origin at the
// bottom left; viewport points run 0..1 across the screen.
#include "engine/math/mat4.h"
#include "engine/picking/ray.h"
#include "engine/scene/component.h"

namespace engine {

class Camera : public Component {
 public:
  float fov_y_degrees = 60;
  float near_plane = 0.1f;
  float far_plane = 1000;
  Color clear_color{0.96f, 0.945f, 0.918f, 1};

  Mat4 view() const;
  Mat4 projection(float aspect) const;
  // Rays from the camera through a point of the screen.
  Ray viewport_ray(float vx, float vy, float aspect) const;
  Ray screen_ray(float px, float py, float width, float height) const;
  // Screen pixel of a world point (z is the distance along the view).
  Vec3 world_to_screen(Vec3 p, float width, float height) const;
};

}  // namespace engine
