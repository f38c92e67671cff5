/*
 * Reads sticks and direction pad from the PadState a Controller points to; without one, every
 * reading is zero or false.
 */
#include "engine/input/controller.h"

#include <cmath>

namespace engine {

// With a zone of 0.2, (0.6, 0) becomes (0.5, 0), as 0.4 / 0.8 = 0.5. A corner at (1, 1) has length
// 1.41 and is capped to about (0.71, 0.71).
Vec2 radial_dead_zone(Vec2 v, float zone) {
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
  const float length = std::hypot(v.x, v.y);
  // Also keeps both divisions below away from zero.
  if (length <= zone || zone >= 1) return {};
  const float stretched = std::fmin((length - zone) / (1 - zone), 1.0f);
  return {v.x / length * stretched, v.y / length * stretched};
}

Vec2 Controller::stick(PadAxis x, PadAxis y) const {
  if (!state_) return {};
  return radial_dead_zone({state_->axis[std::size_t(x)], state_->axis[std::size_t(y)]});
}

Vec2 Controller::left_stick() const { return stick(PadAxis::left_x, PadAxis::left_y); }
Vec2 Controller::right_stick() const { return stick(PadAxis::right_x, PadAxis::right_y); }

// Buttons win over the axes. Opposite buttons cancel out, and if both directions end at 0 the axes
// are used, without a dead zone.
Vec2 Controller::dpad() const {
  if (!state_) return {};
  auto h = [&](PadButton b) { return held(b) ? 1.0f : 0.0f; };
  const Vec2 buttons{h(PadButton::dpad_right) - h(PadButton::dpad_left), h(PadButton::dpad_up) - h(PadButton::dpad_down)};
  if (buttons.x != 0 || buttons.y != 0) return buttons;
  return {state_->axis[std::size_t(PadAxis::dpad_x)], state_->axis[std::size_t(PadAxis::dpad_y)]};
}

bool Controller::any_button_held() const {
  if (!state_) return false;
  for (bool b : state_->held)
    if (b) return true;
  return false;
}

Controller active_controller(const Input& input) {
  const int device = input.active_device();
  if (device == Input::no_device) return Controller{};
  return Controller(input.device_state(device));
}

}  // namespace engine
