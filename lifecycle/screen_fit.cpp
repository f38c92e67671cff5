/*
 * Derives the vertical field of view from the screen's size, and marks a visual change only when
 * the angle differs.
 */
#include "lifecycle/screen_fit.h"

#include "engine/render/change_counter.h"
#include "engine/scene/camera.h"
#include "play_ui/view_fit.h"

namespace lifecycle {

void fit_camera(engine::Camera& camera, int width, int height) {
  const float fov = play_ui::fitted_fov_degrees(width, height);
  if (fov == camera.fov_y_degrees) return;
  camera.fov_y_degrees = fov;
  engine::mark_visual_change();
}

}  // namespace lifecycle
