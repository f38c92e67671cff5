/*
 * Builds a frame of chosen objects over a given world area, and holds the host's picture output.
 * The main camera gives the view and the depth range, while the request gives the area and the
 * pixel size.
 */
#include "engine/render/picture_output.h"

#include <cmath>

#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// Not owned: whoever sets it must reset it to null before the output is destroyed.
PictureOutput* current_output = nullptr;

// The walk starts at the object itself, so a root counts as under itself.
bool under_one_of(const Object* o, const std::vector<const Object*>& roots) {
  for (; o; o = o->parent())
    for (const Object* r : roots)
      if (o == r) return true;
  return false;
}

}  // namespace

int PictureRequest::height() const {
  // An area without extent gives height 0 and avoids the division; otherwise width 1000 over a 4 x
  // 3 area gives 750.
  if (size.x <= 0 || size.y <= 0) return 0;
  return int(std::lround(double(width) * size.y / size.x));
}

void build_picture_frame(const Scene& scene, const PictureRequest& request, DrawList& list, RenderFrame& frame) {
  // Clears what an earlier picture left, so the return without a camera leaves just the ground
  // colour.
  frame = RenderFrame{};
  frame.clear_color = request.ground;
  const Camera* camera = scene.main_camera();
  if (!camera) return;
  const Vec2 half{request.size.x / 2, request.size.y / 2};
  const Vec2 c = request.centre;
  const Mat4 view = camera->view();
  // The area is given in world coordinates; the camera looks straight along +z, so its camera-space
  // x and y are the world's moved by the camera's position.
  const Vec3 at = view.transform_point({c.x, c.y, 0});
  list.begin({view, Mat4::orthographic(at.x - half.x, at.x + half.x, at.y - half.y, at.y + half.y, camera->near_plane,
                                       camera->far_plane),
              request.width, request.height()});
  for (const Object* o : scene.objects()) {
    const auto* r = o->get<MeshRenderer>();
    // The ancestor search comes last because it compares every parent with every root.
    if (!r || !r->enabled || !r->mesh || !r->material || !o->active() || !under_one_of(o, request.objects)) continue;
    list.add(*r->mesh, *r->material, o->world_matrix());
  }
  list.finish(frame);
}

PictureOutput* picture_output() { return current_output; }
void set_picture_output(PictureOutput* output) { current_output = output; }

}  // namespace engine
