#include "toolkit/widgets/menu_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "shared_state/glg.h"
#include "toolkit/builders/builders.h"

namespace l {

engine::Vec3 slerp(engine::Vec3 from, engine::Vec3 to, float u) {
  // Below this angle (or with a zero end) the straight blend is the same to the eye.
  constexpr float least_angle = 1e-3f;
  u = std::clamp(u, 0.0f, 1.0f);
  const engine::Vec3 straight = from + (to - from) * u;
  const float from_len = engine::length(from), to_len = engine::length(to);
  if (from_len == 0 || to_len == 0) return straight;
  const engine::Vec3 a = from * (1 / from_len), b = to * (1 / to_len);
  const float cos_angle = std::clamp(engine::dot(a, b), -1.0f, 1.0f), angle = std::acos(cos_angle);
  // The unit vector at right angles to a, towards b; none when they are (nearly) parallel.
  const engine::Vec3 towards_b = b - a * cos_angle;
  if (angle < least_angle || engine::length(towards_b) < least_angle) return straight;
  const engine::Vec3 across = engine::normalized(towards_b);
  const engine::Vec3 direction = a * std::cos(angle * u) + across * std::sin(angle * u);
  return direction * (from_len + (to_len - from_len) * u);
}

}  // namespace l

void DefaultMenu::start() {
  object().set_local_scale({0, 0, 0});
  if (engine::Object* container = object().parent()) s = l::addObj(*container, "menu-exist").handle();
}

// However the panel goes, its marker goes with it, so that the next menu can open.
void DefaultMenu::on_destroy() {
  if (engine::Object* marker = s.get()) object().scene().destroy(*marker);
}

void DefaultMenu::update() {
  if (scale_change.running()) {
    animate();
    return;
  }
  if (emerge) {
    emerge = false;
    scale_change.start(opening_from, shown);
  }
  // A close request waits until the frame is idle; one already pending replaces the opening.
  if (glg::delete_menu) {
    glg::delete_menu = false;
    delete_ = true;
    scale_change.start(shown, closing_to);
  }
}

// Fast at first and slow at the end: the blend follows a quarter of a sine over the half second.
void DefaultMenu::animate() {
  const bool ended = scale_change.step(engine::time().delta_time);
  object().set_local_scale(
      l::slerp(scale_change.from(), scale_change.to(), engine::ease_out_sine(scale_change.progress())));
  if (!ended) return;
  if (delete_) {
    object().scene().destroy(object());
  } else {
    object().set_local_scale(scale_change.to());
    created = true;
  }
}
