/*
 * Folds a stream of input events into a state that the game can query during a frame.
 * begin_frame() must run before a frame's events are applied, since it wipes the edges they leave
 * behind. Held buttons, keys and fingers last across frames, while pressed, released and the
 * pointer's trail cover the current frame. Key events also run through key_changed(), which keeps
 * a PadState for the keyboard beside those of the pads. Mouse and touch share one trail, and a
 * touch in the list takes it over.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool contains(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
void remove(std::vector<std::string>& v, const std::string& s) { v.erase(std::remove(v.begin(), v.end(), s), v.end()); }

// The keys that make the keyboard a controller (a television remote sends the same keys).
struct KeyButton {
  const char* key;
  PadButton button;
};
// Several keys may share a button, but each key stands here once, because key_changed() stops at
// the first match.
constexpr KeyButton keyboard_buttons[] = {
    {"left", PadButton::dpad_left},   {"right", PadButton::dpad_right}, {"up", PadButton::dpad_up},
    {"down", PadButton::dpad_down},   {"return", PadButton::action1},   {"keypad_enter", PadButton::action1},
    {"space", PadButton::action1},    {"select", PadButton::action1},   {"menu", PadButton::command},
    {"application", PadButton::command}};

// Has static lifetime because device_state() hands out a reference to it.
const PadState no_device_state{};

void clear_edges(PadState& p) {
  p.pressed.fill(false);
  p.released.fill(false);
}
}  // namespace

void Input::begin_frame() {
  mouse_pressed_ = mouse_released_ = mouse_moved_ = false;
  trail_.clear();
  press_point_ = 0;
  // A lifted finger stays listed until here, so that its release can be seen for the rest of the
  // frame in which it happened.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.ended; }), touches_.end());
  for (auto& t : touches_) t.began = false;
  keys_pressed_.clear();
  keys_released_.clear();
  for (auto& p : pads_) clear_edges(p);
  clear_edges(keyboard_);
  pad_activity_ = false;
}

void Input::apply(const InputEvent& e) {
  using K = InputEvent::Kind;
  const bool pad_ok = e.id >= 0 && e.id < max_pads;
  switch (e.kind) {
    case K::mouse_move:
      last_pointer_was_touch_ = false;
      mouse_moved_ = mouse_moved_ || e.position.x != mouse_.x || e.position.y != mouse_.y;
      mouse_ = e.position;
      if (touches_.empty()) trail_.push_back(mouse_);
      break;
    case K::mouse_down:
      // The press lands where the last mouse_move left the mouse; the position in this event is
      // not read.
      last_pointer_was_touch_ = false;
      mouse_pressed_ = !mouse_held_;
      mouse_held_ = true;
      if (touches_.empty()) {
        // Taken before the push, so it is the index of the point added next: after two moves the
        // press point is 2, the third point.
        if (mouse_pressed_) press_point_ = trail_.size();
        trail_.push_back(mouse_);
      }
      break;
    case K::mouse_up: mouse_released_ = mouse_held_; mouse_held_ = false; break;
    case K::touch_down: {
      last_pointer_was_touch_ = true;
      // A second down for a finger that is still on the screen only moves it and does not raise
      // began again.
      auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.id == e.id && !t.ended; });
      if (it == touches_.end()) touches_.push_back({e.id, e.position, true, false});
      else it->position = e.position;
      if (touches_.front().id == e.id) {
        if (touches_.size() == 1) trail_.clear();  // a finger takes over from the mouse
        if (touches_.front().began) press_point_ = trail_.size();
        trail_.push_back(e.position);
      }
      break;
    }
    case K::touch_move:
      for (auto& t : touches_)
        if (t.id == e.id && !t.ended) t.position = e.position;
      // Only the first finger draws the trail; the others just update their own position.
      if (!touches_.empty() && touches_.front().id == e.id && !touches_.front().ended) trail_.push_back(e.position);
      break;
    case K::touch_up:
      for (auto& t : touches_)
        if (t.id == e.id && !t.ended) t.ended = true;
      break;
    case K::key_down:
      // Repeated downs of a held key are ignored, so pressed is set once per stroke. keys_held_
      // must be updated before key_changed(), which works out the button from it.
      if (!contains(keys_held_, e.key)) { keys_held_.push_back(e.key); keys_pressed_.push_back(e.key); key_changed(e.key); }
      break;
    case K::key_up:
      if (contains(keys_held_, e.key)) { remove(keys_held_, e.key); keys_released_.push_back(e.key); key_changed(e.key); }
      break;
    case K::pad_connected: if (pad_ok) pads_[std::size_t(e.id)].connected = true; break;
    case K::pad_disconnected:
      if (!pad_ok) break;
      // Wipes held buttons without raising released edges, so a button held at unplugging simply
      // reads as up.
      pads_[std::size_t(e.id)] = PadState{};
      if (active_device_ == e.id) active_device_ = no_device;
      break;
    case K::pad_down:
    case K::pad_up: {
      if (!pad_ok || e.code < 0 || e.code >= int(PadButton::count)) break;
      auto& p = pads_[std::size_t(e.id)];
      p.connected = true;
      const auto b = std::size_t(e.code);
      const bool down = e.kind == K::pad_down;
      // The edge outlives a release within the same frame: a quick tap ends with pressed and
      // released both set and held false.
      if (down && !p.held[b]) p.pressed[b] = true;
      if (!down && p.held[b]) p.released[b] = true;
      p.held[b] = down;
      pad_activity_ = true;
      active_device_ = e.id;
      break;
    }
    case K::pad_axis: {
      // A NaN would pass through std::clamp unchanged and stay in the axis, so non-finite values
      // are dropped first.
      if (!pad_ok || e.code < 0 || e.code >= int(PadAxis::count) || !std::isfinite(e.value)) break;
      auto& p = pads_[std::size_t(e.id)];
      p.connected = true;
      p.axis[std::size_t(e.code)] = std::clamp(e.value, -1.0f, 1.0f);
      // Small values are stored but do not claim the device: 0.1 leaves the active device alone,
      // 0.5 takes it over.
      if (std::fabs(e.value) > pad_rest_threshold) {
        pad_activity_ = true;
        active_device_ = e.id;
      }
      break;
    }
  }
}

// Recomputes the whole button from all its keys instead of copying one key's state. With Return
// and Space both down, letting go of Return leaves action1 held and raises no release. Keys
// outside the table change neither the keyboard's state nor the active device.
void Input::key_changed(const std::string& name) {
  for (const KeyButton& k : keyboard_buttons) {
    if (name != k.key) continue;
    // A button is held while any of its keys is.
    bool held = false;
    for (const KeyButton& other : keyboard_buttons)
      held = held || (other.button == k.button && key_held(other.key));
    const auto b = std::size_t(k.button);
    if (held && !keyboard_.held[b]) keyboard_.pressed[b] = true;
    if (!held && keyboard_.held[b]) keyboard_.released[b] = true;
    keyboard_.held[b] = held;
    keyboard_.connected = true;
    active_device_ = keyboard_device;
    return;
  }
}

const PadState& Input::device_state(int device) const {
  if (device == keyboard_device) return keyboard_;
  if (device >= 0 && device < max_pads) return pads_[std::size_t(device)];
  return no_device_state;
}

bool Input::key_held(const std::string& n) const { return contains(keys_held_, n); }
bool Input::key_pressed(const std::string& n) const { return contains(keys_pressed_, n); }
bool Input::key_released(const std::string& n) const { return contains(keys_released_, n); }

Input::Pointer Input::pointer() const {
  Pointer p;
  // An ended touch still counts here, giving one frame with released true and held false before
  // the mouse takes over again.
  if (!touches_.empty()) {
    const Touch& t = touches_.front();
    p.position = t.position;
    p.touch = true;
    p.pressed = t.began;
    p.released = t.ended;
    p.held = !t.ended;
    p.trail = trail_;
    p.press_point = press_point_;
    return p;
  }
  p.position = mouse_;
  // After a touch, the mouse does not hover until it is used again.
  p.present = !last_pointer_was_touch_;
  p.held = mouse_held_;
  p.pressed = mouse_pressed_;
  p.released = mouse_released_;
  p.trail = trail_;
  p.press_point = press_point_;
  return p;
}

// Built on the first call and shared by all callers from then on.
Input& input() {
  static Input i;
  return i;
}

}  // namespace engine
