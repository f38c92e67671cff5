/*
 * Turns the browser's mouse, touch, key and focus callbacks into HostEvents and reads the game
 * pads. The constructor registers plain callbacks with this object as their user data; each one
 * forwards to a method that appends to pending_, in the order the browser reports things. take()
 * hands that queue over and empties it, and only then samples the pads, which have no callbacks
 * here and are polled instead. The callbacks' return values matter as well: true tells the browser
 * to skip its own default action.
 */
#include "engine/host/web/web_events.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/host/web/browser_names.h"

namespace engine::web {
namespace {

using IE = InputEvent::Kind;

// Keys whose browser default (scrolling the page, moving the focus, going back) must not happen
// while the game has them.
constexpr std::array<std::string_view, 10> keys_kept_from_the_page = {
    "space", "left", "right", "up", "down", "pageup", "pagedown", "tab", "backspace", "escape"};

constexpr int left_mouse_button = 0;

// Every registration passes the WebEvents itself as the user pointer, so the cast is valid as long
// as the destructor takes the callbacks off.
WebEvents& events_of(void* user) { return *static_cast<WebEvents*>(user); }

EM_BOOL on_mouse(int type, const EmscriptenMouseEvent* e, void* user) {
  events_of(user).mouse(type, e->clientX, e->clientY, e->button);
  // A press on the canvas selects nothing and scrolls nothing; moves and releases anywhere on the
  // window are the page's as well.
  return type == EMSCRIPTEN_EVENT_MOUSEDOWN;
}

EM_BOOL on_touch(int type, const EmscriptenTouchEvent* e, void* user) {
  // The event lists the fingers still resting as well as those that changed. With two fingers down
  // and one moving, only the moving one passes the isChanged test and gives an event.
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (t.isChanged) events_of(user).touch(type, t.identifier, t.clientX, t.clientY);
  }
  return EM_TRUE;  // no page scrolling or zooming, and no mouse events made up from the touch
}

EM_BOOL on_key(int type, const EmscriptenKeyboardEvent* e, void* user) {
  // Shift is not counted, so Shift+Tab is still kept from the page.
  const bool modifier = e->ctrlKey || e->altKey || e->metaKey;
  return events_of(user).key(type, e->key, e->repeat, modifier);
}

EM_BOOL on_focus(int type, const EmscriptenFocusEvent*, void* user) {
  events_of(user).focus(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

// Copies one pad's browser state into the engine's sample. Both counts are cut to the standard
// layout, so a pad reporting more buttons or axes cannot write past the arrays, and one reporting
// fewer leaves the rest as PadSample sets them.
PadSample sample_of(const EmscriptenGamepadEvent& g) {
  PadSample s;
  s.connected = g.connected;
  const int buttons = std::min(g.numButtons, int(standard_pad::button_count));
  for (int b = 0; b < buttons; ++b) {
    s.pressed[std::size_t(b)] = g.digitalButton[b];
    s.value[std::size_t(b)] = float(g.analogButton[b]);
  }
  const int axes = std::min(g.numAxes, int(standard_pad::axis_count));
  for (int a = 0; a < axes; ++a) s.axes[std::size_t(a)] = float(g.axis[a]);
  return s;
}

}  // namespace

WebEvents::WebEvents(const char* canvas_selector, const CanvasSpace& space) : canvas_(canvas_selector), space_(space) {
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  const char* canvas = canvas_.c_str();
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, on_mouse);
  // Moves and releases are heard on the window, so a drag that leaves the canvas still ends with
  // its mouse_up. Touches need only the canvas, since the browser keeps sending a touch to the
  // element it began on.
  emscripten_set_mousemove_callback(window, this, EM_TRUE, on_mouse);
  emscripten_set_mouseup_callback(window, this, EM_TRUE, on_mouse);
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, on_touch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, on_touch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, on_touch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, on_touch);
  emscripten_set_keydown_callback(window, this, EM_TRUE, on_key);
  emscripten_set_keyup_callback(window, this, EM_TRUE, on_key);
  emscripten_set_focus_callback(window, this, EM_TRUE, on_focus);
  emscripten_set_blur_callback(window, this, EM_TRUE, on_focus);
}

// A null callback takes a listener off. Each target and event type of the constructor must appear
// here too, or the browser would go on calling with a pointer to a destroyed object.
WebEvents::~WebEvents() {
  const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  const char* canvas = canvas_.c_str();
  emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(window, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(window, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(window, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(window, nullptr, EM_TRUE, nullptr);
  emscripten_set_focus_callback(window, nullptr, EM_TRUE, nullptr);
  emscripten_set_blur_callback(window, nullptr, EM_TRUE, nullptr);
}

// Queues a mouse_move before any press or release, so the button event applies at the place it
// happened. A left press gives mouse_move then mouse_down; a right press gives the mouse_move
// alone.
void WebEvents::mouse(int type, long client_x, long client_y, unsigned short button) {
  HostEvent move = HostEvent::of(InputEvent{IE::mouse_move});
  move.input.position = space_.to_pixels(double(client_x), double(client_y));
  pending_.push_back(move);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE || button != left_mouse_button) return;
  pending_.push_back(HostEvent::of(InputEvent{type == EMSCRIPTEN_EVENT_MOUSEDOWN ? IE::mouse_down : IE::mouse_up}));
}

void WebEvents::touch(int type, long identifier, long client_x, long client_y) {
  const bool down = type == EMSCRIPTEN_EVENT_TOUCHSTART;
  const bool up = type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL;
  // Only a touch start claims a number for the browser's identifier; later events look that number
  // up. A negative result means the finger has none, and its event is dropped.
  const int number = down ? fingers_.press(identifier) : fingers_.find(identifier);
  if (number < 0) return;
  HostEvent h = HostEvent::of(InputEvent{down ? IE::touch_down : up ? IE::touch_up : IE::touch_move});
  h.input.id = number;
  h.input.position = space_.to_pixels(double(client_x), double(client_y));
  pending_.push_back(h);
  // A cancelled touch ends like a lifted one. The identifier is released only after its number has
  // been looked up for the touch_up.
  if (up) fingers_.lift(identifier);
}

// Queues the key under the engine's name and returns whether the browser's default is to be
// suppressed. The two are independent: Ctrl with an arrow key still queues the event but returns
// false.
bool WebEvents::key(int type, const char* dom_key, bool repeat, bool modifier_held) {
  const std::string name = key_name_of(dom_key);
  if (name.empty()) return false;
  // Auto-repeat queues nothing, yet still reaches the return below: holding the down arrow gives
  // one key_down while every repeat is kept from scrolling the page.
  if (!repeat) {
    HostEvent h = HostEvent::of(InputEvent{type == EMSCRIPTEN_EVENT_KEYDOWN ? IE::key_down : IE::key_up});
    h.input.key = name;
    pending_.push_back(h);
  }
  // Shortcuts with Ctrl, Alt or Meta (reload, close, developer tools) stay the browser's.
  return !modifier_held && std::find(keys_kept_from_the_page.begin(), keys_kept_from_the_page.end(), name) !=
                               keys_kept_from_the_page.end();
}

void WebEvents::focus(bool focused) {
  HostEvent h = HostEvent::make(HostEvent::Kind::focus);
  h.focused = focused;
  pending_.push_back(h);
}

void WebEvents::take(std::vector<HostEvent>& out) {
  out.insert(out.end(), pending_.begin(), pending_.end());
  pending_.clear();
  if (!pads_supported_) return;
  // Takes the snapshot that the count and status calls below read, so it must come first. One
  // failure turns pads off for the rest of this object's life, which also keeps the log to a
  // single line.
  if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) {
    pads_supported_ = false;
    log_line("web: this browser has no game pad support");
    return;
  }
  // A negative result is an error code; it becomes zero pads rather than a huge size.
  const int count = std::max(emscripten_get_num_gamepads(), 0);
  // Every slot starts afresh, so a pad whose status cannot be read shows a default sample, not
  // last frame's buttons, and the others keep their index.
  pad_samples_.assign(std::size_t(count), PadSample{});
  for (int i = 0; i < count; ++i) {
    EmscriptenGamepadEvent g;
    if (emscripten_get_gamepad_status(i, &g) == EMSCRIPTEN_RESULT_SUCCESS) pad_samples_[std::size_t(i)] = sample_of(g);
  }
  pads_.read(pad_samples_, out);
}

}  // namespace engine::web
