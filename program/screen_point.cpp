/*
 * Gathers the objects that match a name or path, picks one by its index, takes the middle of its
 * local bounds and projects that through the main camera to the given screen size.
 */
#include "program/screen_point.h"

#include <vector>

#include "engine/picking/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace program {

std::optional<engine::Vec2> screen_point_of(engine::Scene& scene, const std::string& path, int index, int width,
                                            int height) {
  std::vector<engine::Object*> matches;
  if (path.find('/') != std::string::npos) {
    // "a/b/c" looks up the parent "app/a/b" and then collects each of its children named "c", so
    // the index can choose between siblings of the same name.
    const auto slash = path.rfind('/');
    const std::string parent_path = "app/" + path.substr(0, slash), leaf = path.substr(slash + 1);
    if (engine::Object* parent = scene.find_path(parent_path))
      for (const auto& ch : parent->children())
        if (!ch->pending_destroy() && ch->name() == leaf) matches.push_back(ch.get());
  } else {
    for (engine::Object* o : scene.objects())
      if (o->name() == path) matches.push_back(o);
  }
  engine::Camera* cam = scene.main_camera();
  if (index < 1 || std::size_t(index) > matches.size() || !cam) return std::nullopt;
  engine::Object* o = matches[std::size_t(index - 1)];
  engine::Vec3 centre = o->world_position();
  engine::Vec3 lo, hi;
  bool have_bounds = false;
  // A collider rules out the drawn mesh: one that is neither a box nor has a mesh leaves the
  // object's own position as the centre.
  if (auto* col = o->get<engine::Collider>()) {
    if (col->shape == engine::Collider::Shape::box) { lo = col->center - col->size * 0.5f; hi = col->center + col->size * 0.5f; have_bounds = true; }
    else if (col->mesh) { col->mesh->bounds(lo, hi); have_bounds = true; }
  } else if (auto* r = o->get<engine::MeshRenderer>(); r && r->mesh) {
    r->mesh->bounds(lo, hi);
    have_bounds = true;
  }
  if (have_bounds) centre = o->world_matrix().transform_point((lo + hi) * 0.5f);
  const engine::Vec3 s = cam->world_to_screen(centre, float(width), float(height));
  return engine::Vec2{s.x, s.y};
}

}  // namespace program
