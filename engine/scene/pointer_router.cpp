/*
 * Casts a ray through each point the pointer passed this frame, joins neighbouring hits on one
 * object into stretches, and sends the messages stretch by stretch. The press is placed by its
 * index in the path, so it reaches the object it began on even if the pointer has moved on.
 * Objects are remembered weakly, as they may be gone before the release.
 */
#include "engine/scene/pointer_router.h"

#include "engine/input/input.h"
#include "engine/picking/raycast.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

std::weak_ptr<Object> weak_of(Object* o) { return o ? o->weak_from_this() : std::weak_ptr<Object>(); }

// The pointer's path this frame, ending where it is now.
std::vector<Vec2> path_of(const Input::Pointer& p) {
  std::vector<Vec2> path = p.trail;
  // Ends the path at the current position without doubling it, so the path is never empty.
  if (path.empty() || path.back().x != p.position.x || path.back().y != p.position.y) path.push_back(p.position);
  return path;
}

}  // namespace

std::vector<PointerRouter::Stretch> PointerRouter::passed_over(const Scene& scene, const std::vector<Vec2>& path) const {
  std::vector<Stretch> out;
  const Camera* cam = scene.main_camera();
  if (!cam) return out;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto hit = raycast(scene, cam->screen_ray(path[i].x, path[i].y, width_, height_));
    Object* o = hit ? hit->object : nullptr;
    if (out.empty() || out.back().object != o) out.push_back({o, i, i});
    // Hits on A, A, nothing, B give the stretches [0,2), [2,3) and [3,4).
    out.back().end = i + 1;
  }
  return out;
}

void PointerRouter::route(Scene& scene, const Input& input) {
  const Input::Pointer p = input.pointer();
  // The release frame counts for touch as well, or a tap that began and ended within one frame
  // would reach nothing.
  const bool hovering = p.present && (!p.touch || p.held || p.released);
  const std::vector<Stretch> stretches = hovering ? passed_over(scene, path_of(p)) : std::vector<Stretch>{};
  for (const Stretch& s : stretches) {
    if (s.object) s.object->send(msg_pointer_over);
    if (p.pressed && s.first <= p.press_point && p.press_point < s.end) {
      pressed_ = weak_of(s.object);
      if (s.object) s.object->send(msg_pointer_down);
    }
  }
  over_ = weak_of(stretches.empty() ? nullptr : stretches.back().object);
  // Comes after the walk, so a press and release in one frame send down before up.
  if (p.released) {
    if (auto down = pressed_.lock(); down && !down->pending_destroy()) down->send(msg_pointer_up);
    pressed_.reset();
  }
}

}  // namespace engine
