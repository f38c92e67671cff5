#pragma once
// What the "camera" sees of the scene, as a frame for the back end: every enabled renderer with a
// mesh and a material on an active object, in drawing order (see DrawList).
#include "engine/render/draw_list.h"
#include "engine/render/render_frame.h"

namespace engine {

class Scene;

// Fills `frame` for a screen of `width` x `height` pixels. Without a camera the frame is only the
// clear colour. `list` is scratch space, kept between frames to save allocations.
void build_scene_frame(const Scene& scene, int width, int height, DrawList& list, RenderFrame& frame);

}  // namespace engine
