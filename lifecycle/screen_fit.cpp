#include "lifecycle/screen_fit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/change_counter.h"
#include "engine/scene/camera.h"

namespace lifecycle {
namespace {
constexpr float base_fov_degrees = 60;
// From the camera to the page's plane, and the half-width that must stay in view there: the
// picture (45.16 units wide) and a strip of pots beside each side of it.
constexpr float page_distance = 100.1f - 51.121f;
constexpr float needed_half_width = 22.6f + 7.0f;
constexpr float deg_per_rad = 180.0f / std::numbers::pi_v<float>;
}  // namespace

float fitted_fov_degrees(int width, int height) {
  if (width <= 0 || height <= 0) return base_fov_degrees;
  const float aspect = float(width) / float(height);
  const float half_height_needed = needed_half_width / aspect;
  const float fov = 2 * std::atan(half_height_needed / page_distance) * deg_per_rad;
  return std::max(base_fov_degrees, fov);
}

void fit_camera(engine::Camera& camera, int width, int height) {
  const float fov = fitted_fov_degrees(width, height);
  if (fov == camera.fov_y_degrees) return;
  camera.fov_y_degrees = fov;
  engine::mark_visual_change();
}

}  // namespace lifecycle
