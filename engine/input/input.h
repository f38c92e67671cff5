#pragma once
// What the player does, as the game reads it each frame: mouse, touches, keys and game pads.
// Hosts (and scripts) feed events; begin_frame() clears the per-frame edges.
//
// The keyboard is one more controller: its arrow keys are a direction pad, Enter and Space the
// primary action button and the Menu key the command button (keyboard_pad()), so that a keyboard
// or a television remote alone can play. The device used last is the active one (active_device();
// engine/input/controller.h reads it the way the game wants it).
#include <array>
#include <string>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

enum class PadButton { action1, action2, action3, action4, command, back, left_shoulder, right_shoulder,
                       left_trigger, right_trigger, dpad_up, dpad_down, dpad_left, dpad_right, count };
enum class PadAxis { left_x, left_y, right_x, right_y, dpad_x, dpad_y, left_trigger, right_trigger, count };

struct Touch {
  int id = 0;
  Vec2 position;  // screen pixels, origin bottom left
  bool began = false;
  bool ended = false;
};

struct PadState {
  bool connected = false;
  std::array<bool, std::size_t(PadButton::count)> held{};
  std::array<bool, std::size_t(PadButton::count)> pressed{};   // went down this frame
  std::array<bool, std::size_t(PadButton::count)> released{};  // went up this frame
  std::array<float, std::size_t(PadAxis::count)> axis{};       // -1..1 (y up positive), triggers 0..1
};

struct InputEvent {
  enum class Kind { mouse_move, mouse_down, mouse_up, touch_down, touch_move, touch_up, key_down, key_up,
                    pad_connected, pad_disconnected, pad_down, pad_up, pad_axis };
  InputEvent() = default;
  explicit InputEvent(Kind k) : kind(k) {}
  Kind kind = Kind::mouse_move;
  Vec2 position{};      // mouse and touch, screen pixels from the bottom left
  int id = 0;           // touch finger or pad index
  std::string key;      // key name ("escape", "left", "return", "space", ...)
  int code = 0;         // PadButton or PadAxis
  float value = 0;      // axis value
};

// A stick or trigger moved less than this far from rest is not the player.
inline constexpr float pad_rest_threshold = 0.2f;

class Input {
 public:
  static constexpr int max_pads = 4;
  // The keyboard's number among the controller devices (after the pads).
  static constexpr int keyboard_device = max_pads;
  static constexpr int no_device = -1;

  void begin_frame();
  void apply(const InputEvent& e);

  // Mouse.
  Vec2 mouse_position() const { return mouse_; }
  bool mouse_held() const { return mouse_held_; }
  bool mouse_pressed() const { return mouse_pressed_; }
  bool mouse_released() const { return mouse_released_; }
  bool mouse_moved() const { return mouse_moved_; }
  // Touches, first finger first.
  const std::vector<Touch>& touches() const { return touches_; }
  // Keys by name.
  bool key_held(const std::string& name) const;
  bool key_pressed(const std::string& name) const;
  bool key_released(const std::string& name) const;
  bool any_key_pressed() const { return !keys_pressed_.empty(); }
  // Pads.
  const PadState& pad(int i) const { return pads_[std::size_t(i)]; }
  bool any_pad_activity() const { return pad_activity_; }
  // The keyboard read as a controller (buttons only; the arrows are the direction pad buttons).
  const PadState& keyboard_pad() const { return keyboard_; }
  // The controller device used last: a pad 0..max_pads-1, keyboard_device, or no_device before
  // any use and after the active pad was unplugged.
  int active_device() const { return active_device_; }
  // The state of a controller device by that number (an empty state for no_device).
  const PadState& device_state(int device) const;

  // The pointer the scene routes: the first touch when a finger is down, else the mouse.
  struct Pointer {
    Vec2 position;
    bool held = false, pressed = false, released = false;
    bool touch = false;  // under touch there is no hover while no finger is down
    bool present = true;
    // Where the pointer went this frame, in order, ending at `position` (the mouse always, a finger
    // from where it came down): a quick slide between two frames passes over things that neither
    // frame's position touches.
    std::vector<Vec2> trail;
    std::size_t press_point = 0;  // when pressed: the trail's point where the press began
  };
  Pointer pointer() const;

 private:
  Vec2 mouse_{};
  bool mouse_held_ = false, mouse_pressed_ = false, mouse_released_ = false, mouse_moved_ = false;
  std::vector<Touch> touches_;
  bool last_pointer_was_touch_ = false;
  std::vector<Vec2> trail_;
  std::size_t press_point_ = 0;
  std::vector<std::string> keys_held_, keys_pressed_, keys_released_;
  std::array<PadState, max_pads> pads_{};
  bool pad_activity_ = false;
  PadState keyboard_{};
  int active_device_ = no_device;

  void key_changed(const std::string& name);
};

// The input of the running program, fed by the host and read by the game.
Input& input();

}  // namespace engine
