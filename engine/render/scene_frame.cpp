#include "engine/render/scene_frame.h"

#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace engine {

void build_scene_frame(const Scene& scene, int width, int height, DrawList& list, RenderFrame& frame) {
  const Camera* camera = scene.main_camera();
  const float aspect = width > 0 && height > 0 ? float(width) / float(height) : 1.0f;
  if (!camera) {
    frame = RenderFrame{};
    return;
  }
  frame.clear_color = camera->clear_color;
  list.begin({camera->view(), camera->projection(aspect), width, height});
  for (const Object* o : scene.objects()) {
    const auto* r = o->get<MeshRenderer>();
    if (!r || !r->enabled || !r->mesh || !r->material || !o->active()) continue;
    list.add(*r->mesh, *r->material, o->world_matrix());
  }
  list.finish(frame);
}

}  // namespace engine
