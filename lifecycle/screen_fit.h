#pragma once
// Fitting the play screen to the shape of the screen. The camera keeps its 60 degree vertical view
// while the screen is wide enough to show the whole picture with a paint-pot strip on each side;
// on narrower screens (a phone held upright) the view widens until they fit, so nothing is ever
// cut off and every layout that measures the view (l::get_x_coord) follows.
namespace engine { class Camera; }

namespace lifecycle {

// The vertical field of view for a screen of this size.
float fitted_fov_degrees(int width, int height);
void fit_camera(engine::Camera& camera, int width, int height);

}  // namespace lifecycle
