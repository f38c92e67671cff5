/*
 * Turns each SDL event into engine events appended to the caller's list; one SDL event may give
 * none, one or several. translate() picks the case and leaves fingers and pads to helpers, which
 * remember between calls which finger has which number, which pad sits in which slot and which
 * direction buttons are down. Pointer positions depend on the sizes last given to set_sizes(), and
 * a pad's buttons and axes count only once add_pad() has given it a slot.
 */
#include "engine/host/sdl/sdl_events.h"

#include <algorithm>
#include <cctype>

namespace engine::sdl {
namespace {

using IE = InputEvent::Kind;

// A trigger pressed this far counts as its button; it lets go a little lower, so it never chatters.
constexpr float trigger_press = 0.5f;
constexpr float trigger_release = 0.4f;
constexpr float axis_full_scale = 32767.0f;

HostEvent input(IE kind) { return HostEvent::of(InputEvent{kind}); }

// Buttons without a case, such as the guide button or a stick's click, give -1, and pad_button()
// drops them.
int pad_button_of(int sdl_button) {
  switch (sdl_button) {
    case SDL_CONTROLLER_BUTTON_A: return int(PadButton::action1);
    case SDL_CONTROLLER_BUTTON_B: return int(PadButton::action2);
    case SDL_CONTROLLER_BUTTON_X: return int(PadButton::action3);
    case SDL_CONTROLLER_BUTTON_Y: return int(PadButton::action4);
    case SDL_CONTROLLER_BUTTON_START: return int(PadButton::command);
    case SDL_CONTROLLER_BUTTON_BACK: return int(PadButton::back);
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return int(PadButton::left_shoulder);
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return int(PadButton::right_shoulder);
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return int(PadButton::dpad_up);
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return int(PadButton::dpad_down);
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return int(PadButton::dpad_left);
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return int(PadButton::dpad_right);
    default: return -1;
  }
}

}  // namespace

EventTranslator::~EventTranslator() {
  for (SDL_GameController* c : pads_)
    if (c) SDL_GameControllerClose(c);
}

// Sizes of zero or less are replaced so that to_pixels() never divides by zero: a window side
// becomes 1, and a drawable side takes the window's, which makes the scale 1.
void EventTranslator::set_sizes(int window_w, int window_h, int drawable_w, int drawable_h) {
  window_w_ = window_w > 0 ? window_w : 1;
  window_h_ = window_h > 0 ? window_h : 1;
  drawable_w_ = drawable_w > 0 ? drawable_w : window_w_;
  drawable_h_ = drawable_h > 0 ? drawable_h : window_h_;
}

// Scales window units to drawable pixels and turns y upwards. With a window of 800x600 and a
// drawable of 1600x1200, the point (100, 50) becomes (200, 1200 - 100) = (200, 1100).
Vec2 EventTranslator::to_pixels(float x, float y) const {
  const float sx = float(drawable_w_) / float(window_w_), sy = float(drawable_h_) / float(window_h_);
  return {x * sx, float(drawable_h_) - y * sy};
}

std::string EventTranslator::key_name(SDL_Keycode key) {
  if (key == SDLK_AC_BACK) return "escape";  // a phone's back key is the game's escape
  std::string name = SDL_GetKeyName(key);
  // "Left Shift" becomes "left_shift". The cast matters because tolower() is undefined for
  // negative values, which the bytes of a non-ASCII name can be where char is signed.
  for (char& c : name) c = c == ' ' ? '_' : char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

void EventTranslator::translate(const SDL_Event& e, std::vector<HostEvent>& out) {
  switch (e.type) {
    case SDL_QUIT: out.push_back(HostEvent::make(HostEvent::Kind::quit)); break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST: {
          HostEvent h = HostEvent::make(HostEvent::Kind::focus);
          h.focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
          out.push_back(h);
          break;
        }
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised_ = true;
          out.push_back(HostEvent::make(HostEvent::Kind::pause));
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          // A window also reports being restored or maximised without having been minimised, so a
          // resume is sent only to match an earlier pause.
          if (minimised_) out.push_back(HostEvent::make(HostEvent::Kind::resume));
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_CLOSE: out.push_back(HostEvent::make(HostEvent::Kind::quit)); break;
        default: break;
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // SDL's copy of a touch
      {
        HostEvent h = input(IE::mouse_move);
        h.input.position = to_pixels(float(e.motion.x), float(e.motion.y));
        out.push_back(h);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      {
        // The button event carries no position of its own, so a move to the place of the click has
        // to go out first.
        HostEvent move = input(IE::mouse_move);
        move.input.position = to_pixels(float(e.button.x), float(e.button.y));
        out.push_back(move);
        out.push_back(input(e.type == SDL_MOUSEBUTTONDOWN ? IE::mouse_down : IE::mouse_up));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const IE kind = e.type == SDL_FINGERDOWN ? IE::touch_down : e.type == SDL_FINGERUP ? IE::touch_up : IE::touch_move;
      // Only a finger going down may take a new number; a motion or lift of an unknown finger gets
      // -1 and is dropped.
      const int id = touch_id(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) break;
      HostEvent h = input(kind);
      h.input.id = id;
      // Finger positions come as fractions of the window with y running down, so they scale
      // straight to the drawable: (0.25, 0.25) on 1600x1200 gives (400, 900).
      h.input.position = {e.tfinger.x * float(drawable_w_), (1 - e.tfinger.y) * float(drawable_h_)};
      out.push_back(h);
      // Forgotten only after the lookup above, so that the touch_up still has its number; from
      // here on the next finger can take it.
      if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A key held down gives a single key_down, however long it repeats.
      if (e.key.repeat) break;
      HostEvent h = input(e.type == SDL_KEYDOWN ? IE::key_down : IE::key_up);
      h.input.key = key_name(e.key.keysym.sym);
      out.push_back(h);
      break;
    }
    // SDL means two things by `which`: a device index when a pad is added, an instance id when it
    // is removed and in the button and axis events.
    case SDL_CONTROLLERDEVICEADDED: add_pad(e.cdevice.which, out); break;
    case SDL_CONTROLLERDEVICEREMOVED: remove_pad(e.cdevice.which, out); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const int slot = slot_of(e.cbutton.which);
      if (slot >= 0) pad_button(slot, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN, out);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const int slot = slot_of(e.caxis.which);
      if (slot >= 0) pad_axis(slot, e.caxis.axis, e.caxis.value, out);
      break;
    }
    default: break;
  }
}

// Gives small numbers that stay the same while a finger is down. With fingers 0, 1 and 2 down,
// lifting 1 frees that number, and the next finger gets 1 while the others keep theirs.
int EventTranslator::touch_id(SDL_FingerID finger, bool allocate) {
  auto found = fingers_.find(finger);
  if (found != fingers_.end()) return found->second;
  if (!allocate) return -1;
  int id = 0;  // the lowest number no finger holds
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == id; })) ++id;
  fingers_[finger] = id;
  return id;
}

// Puts the pad in the lowest empty slot. When all slots are taken, or SDL cannot open the pad,
// nothing changes and no event is sent.
void EventTranslator::add_pad(int device_index, std::vector<HostEvent>& out) {
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(device_index);
  if (slot_of(instance) >= 0) return;  // SDL announces pads present at start-up once more
  for (int slot = 0; slot < Input::max_pads; ++slot) {
    if (pads_[std::size_t(slot)]) continue;
    SDL_GameController* c = SDL_GameControllerOpen(device_index);
    if (!c) return;
    pads_[std::size_t(slot)] = c;
    // The instance id stays with the pad while it is connected, whereas device indices shift as
    // pads come and go; slot_of() compares against this id.
    pad_ids_[std::size_t(slot)] = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    trigger_held_[std::size_t(slot)] = {false, false};
    // The slot may have had another pad before, whose held directions must not count for this one.
    dpad_held_[std::size_t(slot)] = {};
    HostEvent h = input(IE::pad_connected);
    h.input.id = slot;
    out.push_back(h);
    return;
  }
}

void EventTranslator::remove_pad(SDL_JoystickID instance, std::vector<HostEvent>& out) {
  const int slot = slot_of(instance);
  if (slot < 0) return;
  SDL_GameControllerClose(pads_[std::size_t(slot)]);
  // A null pointer is what marks the slot as free; the old instance id may stay, since slot_of()
  // skips empty slots.
  pads_[std::size_t(slot)] = nullptr;
  HostEvent h = input(IE::pad_disconnected);
  h.input.id = slot;
  out.push_back(h);
}

int EventTranslator::slot_of(SDL_JoystickID instance) const {
  for (int slot = 0; slot < Input::max_pads; ++slot)
    if (pads_[std::size_t(slot)] && pad_ids_[std::size_t(slot)] == instance) return slot;
  return -1;
}

// A direction button gives two events, the button itself and then the new value of its axis; other
// known buttons give one.
void EventTranslator::pad_button(int slot, int button, bool down, std::vector<HostEvent>& out) {
  const int code = pad_button_of(button);
  if (code < 0) return;
  HostEvent h = input(down ? IE::pad_down : IE::pad_up);
  h.input.id = slot;
  h.input.code = code;
  out.push_back(h);

  // The direction pad is also read as two axes.
  const int first_dpad = int(PadButton::dpad_up);
  // This range test and the index below need the four direction buttons to be consecutive in
  // PadButton, starting with dpad_up.
  if (code < first_dpad || code > int(PadButton::dpad_right)) return;
  auto& dpad = dpad_held_[std::size_t(slot)];
  dpad[std::size_t(code - first_dpad)] = down;
  auto held = [&](PadButton b) { return dpad[std::size_t(int(b) - first_dpad)] ? 1.0f : 0.0f; };
  const bool horizontal = code == int(PadButton::dpad_left) || code == int(PadButton::dpad_right);
  HostEvent axis = input(IE::pad_axis);
  axis.input.id = slot;
  axis.input.code = int(horizontal ? PadAxis::dpad_x : PadAxis::dpad_y);
  // Opposite directions cancel out: with right held, pressing left gives 1 - 1 = 0, and letting
  // left go gives 1 again.
  axis.input.value = horizontal ? held(PadButton::dpad_right) - held(PadButton::dpad_left)
                                : held(PadButton::dpad_up) - held(PadButton::dpad_down);
  out.push_back(axis);
}

void EventTranslator::pad_axis(int slot, int axis, Sint16 raw, std::vector<HostEvent>& out) {
  float value = float(raw) / axis_full_scale;
  // The raw range is lopsided: -32768 / 32767 falls just below -1 and is brought back to it.
  value = value < -1 ? -1 : value > 1 ? 1 : value;
  int code = -1;
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: code = int(PadAxis::left_x); break;
    case SDL_CONTROLLER_AXIS_LEFTY: code = int(PadAxis::left_y); value = -value; break;  // SDL's y runs down
    case SDL_CONTROLLER_AXIS_RIGHTX: code = int(PadAxis::right_x); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: code = int(PadAxis::right_y); value = -value; break;
    // Triggers run 0..1; anything below rest (some devices report -1 there) is rest.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: code = int(PadAxis::left_trigger); value = value < 0 ? 0 : value; break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: code = int(PadAxis::right_trigger); value = value < 0 ? 0 : value; break;
    default: return;
  }
  HostEvent h = input(IE::pad_axis);
  h.input.id = slot;
  h.input.code = code;
  h.input.value = value;
  out.push_back(h);

  const bool left = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT;
  // Sticks end here; a trigger goes on to act as a button as well, after its axis event.
  if (!left && axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return;
  bool& held = trigger_held_[std::size_t(slot)][left ? 0 : 1];
  // Between the two limits the button keeps its state: a trigger at 0.45 is still up on its way
  // from 0, but still held on its way back from 0.6, until it reaches 0.4.
  const bool now = held ? value > trigger_release : value > trigger_press;
  if (now == held) return;
  held = now;
  HostEvent b = input(now ? IE::pad_down : IE::pad_up);
  b.input.id = slot;
  b.input.code = int(left ? PadButton::left_trigger : PadButton::right_trigger);
  out.push_back(b);
}

}  // namespace engine::sdl
