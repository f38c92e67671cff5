#pragma once
// SDL's events in the engine's terms: pixels from the bottom left of the drawable, key names,
// game controllers in numbered slots (hot-plugged), window focus, minimise and close.
#include <SDL.h>

#include <array>
#include <map>
#include <vector>

#include "engine/host/host.h"
#include "engine/host/pad_rules.h"

namespace engine::sdl {

class EventTranslator {
 public:
  EventTranslator() = default;
  ~EventTranslator();
  EventTranslator(const EventTranslator&) = delete;
  EventTranslator& operator=(const EventTranslator&) = delete;

  // Window size in window units and in drawable pixels (they differ on high-density screens).
  void set_sizes(int window_w, int window_h, int drawable_w, int drawable_h);
  void translate(const SDL_Event& e, std::vector<HostEvent>& out);
  bool minimised() const { return minimised_; }
  // Engine name of a key ("escape", "left", "return", "space", "a", "f11", ...).
  static std::string key_name(SDL_Keycode key);

 private:
  Vec2 to_pixels(float window_x, float window_y) const;
  void add_pad(int device_index, std::vector<HostEvent>& out);
  void remove_pad(SDL_JoystickID instance, std::vector<HostEvent>& out);
  int slot_of(SDL_JoystickID instance) const;
  void pad_button(int slot, int button, bool down, std::vector<HostEvent>& out);
  void pad_axis(int slot, int axis, Sint16 raw, std::vector<HostEvent>& out);
  int touch_id(SDL_FingerID finger, bool allocate);

  int window_w_ = 1, window_h_ = 1, drawable_w_ = 1, drawable_h_ = 1;
  bool minimised_ = false;
  std::array<SDL_GameController*, Input::max_pads> pads_{};
  std::array<SDL_JoystickID, Input::max_pads> pad_ids_{};
  std::array<std::array<TriggerButton, 2>, Input::max_pads> triggers_{};  // left, right
  std::array<std::array<bool, 4>, Input::max_pads> dpad_held_{};  // up, down, left, right
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace engine::sdl
