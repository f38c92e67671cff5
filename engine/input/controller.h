#pragma once
// The game controller as the game reads it: the pad, remote or keyboard used last (the active
// device), with its sticks, direction pad, action buttons, triggers and menu buttons, each button
// able to say whether it is held, went down or went up this frame. With no device in use it holds
// no buttons and does not move.
#include "engine/input/input.h"

namespace engine {

// Sticks nearer their centre than this rest; beyond it the range is stretched back to 0..1, so a
// stick at full deflection still gives 1 and the movement starts smoothly at the edge of the zone.
inline constexpr float stick_dead_zone = 0.2f;
// A radial dead zone: the direction is kept, the length mapped from zone..1 to 0..1 (and never
// above 1, so a stick pushed into a corner is no faster than one pushed straight).
Vec2 radial_dead_zone(Vec2 v, float zone = stick_dead_zone);

class Controller {
 public:
  Controller() = default;  // no device
  explicit Controller(const PadState& state) : state_(&state) {}

  Vec2 left_stick() const;
  Vec2 right_stick() const;
  // -1..1 on each axis, y up: the direction pad's buttons, or its axes for a pad that reports them so.
  Vec2 dpad() const;
  bool held(PadButton b) const { return state_ && state_->held[std::size_t(b)]; }
  bool went_down(PadButton b) const { return state_ && state_->pressed[std::size_t(b)]; }
  bool went_up(PadButton b) const { return state_ && state_->released[std::size_t(b)]; }
  bool any_button_held() const;

 private:
  Vec2 stick(PadAxis x, PadAxis y) const;
  const PadState* state_ = nullptr;
};

// The active device of `input`.
Controller active_controller(const Input& input);

}  // namespace engine
