#include "engine/scene/pointer_router.h"

#include "engine/input/input.h"
#include "engine/picking/raycast.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace engine {

void PointerRouter::route(Scene& scene, const Input& input) {
  const Input::Pointer p = input.pointer();
  Camera* cam = scene.main_camera();
  auto pick = [&](Vec2 at) -> Object* {
    auto h = raycast(scene, cam->screen_ray(at.x, at.y, width_, height_));
    return h ? h->object : nullptr;
  };
  const bool hovering = p.present && (!p.touch || p.held || p.released);
  bool press_routed = false;
  if (cam && hovering && p.trail.size() > 1) {
    // The press where it began (when the pointer moved on from there in the same frame), then
    // whatever it slid over on its way to where it is now.
    std::size_t from = 0;
    if (p.pressed) {
      Object* at_press = pick(p.trail.front());
      if (at_press) {
        at_press->send(msg_pointer_over);
        at_press->send(msg_pointer_down);
      }
      pressed_ = at_press ? at_press->weak_from_this() : std::weak_ptr<Object>();
      press_routed = true;
      from = 1;
    }
    const Object* last = nullptr;
    for (std::size_t i = from; i + 1 < p.trail.size(); ++i) {
      Object* passed = pick(p.trail[i]);
      if (passed && passed != last) passed->send(msg_pointer_over);
      last = passed;
    }
  }
  Object* hit = cam && hovering ? pick(p.position) : nullptr;
  over_ = hit ? hit->weak_from_this() : std::weak_ptr<Object>();
  if (hit) hit->send(msg_pointer_over);
  if (hit && p.pressed && !press_routed) {
    pressed_ = hit->weak_from_this();
    hit->send(msg_pointer_down);
  }
  if (p.released) {
    if (auto down = pressed_.lock(); down && !down->pending_destroy()) down->send(msg_pointer_up);
    pressed_.reset();
  }
}

}  // namespace engine
