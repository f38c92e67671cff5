#include "engine/scene/pointer_router.h"

#include "engine/input/input.h"
#include "engine/picking/raycast.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace engine {

void PointerRouter::route(Scene& scene, const Input& input) {
  const Input::Pointer p = input.pointer();
  Object* hit = nullptr;
  Camera* cam = scene.main_camera();
  const bool hovering = p.present && (!p.touch || p.held || p.released);
  if (cam && hovering) {
    if (auto h = raycast(scene, cam->screen_ray(p.position.x, p.position.y, width_, height_))) hit = h->object;
  }
  over_ = hit ? hit->weak_from_this() : std::weak_ptr<Object>();
  if (hit) hit->send(msg_pointer_over);
  if (hit && p.pressed) {
    pressed_ = hit->weak_from_this();
    hit->send(msg_pointer_down);
  }
  if (p.released) {
    if (auto down = pressed_.lock(); down && !down->pending_destroy()) down->send(msg_pointer_up);
    pressed_.reset();
  }
}

}  // namespace engine
