#pragma once
// Fitting the play screen's camera to the shape of the screen (the view the layout asks for), so
// nothing is ever cut off and every layout that measures the view (l::get_x_coord) follows.
namespace engine { class Camera; }

namespace lifecycle {

void fit_camera(engine::Camera& camera, int width, int height);

}  // namespace lifecycle
