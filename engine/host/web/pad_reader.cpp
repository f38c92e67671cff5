#include "engine/host/web/pad_reader.h"

#include <cmath>
#include <optional>

namespace engine::web {
namespace {

using IE = InputEvent::Kind;
namespace sp = standard_pad;

// Sticks report tiny changes all the time; smaller ones than this are not passed on.
constexpr float axis_step = 1.0f / 256.0f;

// The engine's button for each standard button (none for the sticks' clicks and the home button;
// the triggers are handled as axes with a button of their own).
std::optional<PadButton> engine_button(int standard_button) {
  switch (standard_button) {
    case sp::a: return PadButton::action1;
    case sp::b: return PadButton::action2;
    case sp::x: return PadButton::action3;
    case sp::y: return PadButton::action4;
    case sp::left_shoulder: return PadButton::left_shoulder;
    case sp::right_shoulder: return PadButton::right_shoulder;
    case sp::select: return PadButton::back;
    case sp::start: return PadButton::command;
    case sp::dpad_up: return PadButton::dpad_up;
    case sp::dpad_down: return PadButton::dpad_down;
    case sp::dpad_left: return PadButton::dpad_left;
    case sp::dpad_right: return PadButton::dpad_right;
    default: return std::nullopt;
  }
}

HostEvent pad_event(IE kind, int slot) {
  HostEvent h = HostEvent::of(InputEvent{kind});
  h.input.id = slot;
  return h;
}

void push_button(int slot, PadButton b, bool down, std::vector<HostEvent>& out) {
  HostEvent h = pad_event(down ? IE::pad_down : IE::pad_up, slot);
  h.input.code = int(b);
  out.push_back(h);
}

void push_axis(int slot, PadAxis a, float value, std::vector<HostEvent>& out) {
  HostEvent h = pad_event(IE::pad_axis, slot);
  h.input.code = int(a);
  h.input.value = value;
  out.push_back(h);
}

float clamped(float v, float lo, float hi) { return std::isfinite(v) ? (v < lo ? lo : v > hi ? hi : v) : 0.0f; }

}  // namespace

int PadReader::slot_of(int browser_index) const {
  for (int s = 0; s < Input::max_pads; ++s)
    if (slots_[std::size_t(s)].browser_index == browser_index) return s;
  return -1;
}

void PadReader::read(const std::vector<PadSample>& pads, std::vector<HostEvent>& out) {
  // Pads gone first, so that their slots are free for pads arriving in the same sample.
  for (int s = 0; s < Input::max_pads; ++s) {
    Slot& slot = slots_[std::size_t(s)];
    if (slot.browser_index < 0) continue;
    const auto i = std::size_t(slot.browser_index);
    if (i < pads.size() && pads[i].connected) continue;
    slot = Slot{};
    out.push_back(pad_event(IE::pad_disconnected, s));
  }
  for (std::size_t i = 0; i < pads.size(); ++i) {
    if (!pads[i].connected) continue;
    int s = slot_of(int(i));
    if (s < 0) {
      s = slot_of(-1);
      if (s < 0) continue;  // every slot is taken
      slots_[std::size_t(s)].browser_index = int(i);
      out.push_back(pad_event(IE::pad_connected, s));
    }
    compare(s, pads[i], out);
  }
}

void PadReader::compare(int s, const PadSample& now, std::vector<HostEvent>& out) {
  Slot& slot = slots_[std::size_t(s)];
  const PadSample& was = slot.last;

  bool dpad_x_changed = false, dpad_y_changed = false;
  for (int b = 0; b < sp::button_count; ++b) {
    const auto i = std::size_t(b);
    if (now.pressed[i] == was.pressed[i]) continue;
    const std::optional<PadButton> button = engine_button(b);
    if (!button) continue;
    push_button(s, *button, now.pressed[i], out);
    dpad_x_changed = dpad_x_changed || b == sp::dpad_left || b == sp::dpad_right;
    dpad_y_changed = dpad_y_changed || b == sp::dpad_up || b == sp::dpad_down;
  }
  // The direction pad is also read as two axes, as on the desktop.
  if (dpad_x_changed)
    push_axis(s, PadAxis::dpad_x, dpad_axis_value(now.pressed[sp::dpad_left], now.pressed[sp::dpad_right]), out);
  if (dpad_y_changed)
    push_axis(s, PadAxis::dpad_y, dpad_axis_value(now.pressed[sp::dpad_down], now.pressed[sp::dpad_up]), out);

  // The sticks' y runs down in the browser, up in the engine.
  struct StickAxis { sp::Axis from; PadAxis to; float sign; };
  constexpr StickAxis sticks[] = {{sp::left_x, PadAxis::left_x, 1}, {sp::left_y, PadAxis::left_y, -1},
                                  {sp::right_x, PadAxis::right_x, 1}, {sp::right_y, PadAxis::right_y, -1}};
  for (const StickAxis& a : sticks) {
    const float v = clamped(now.axes[a.from], -1, 1);
    float& reported = slot.reported_axes[a.from];
    // Small steps add up until they are worth passing on; rest and full tilt always are.
    if (std::fabs(v - reported) < axis_step && !(v != reported && (v == 0 || std::fabs(v) == 1))) continue;
    reported = v;
    push_axis(s, a.to, v == 0 ? 0.0f : a.sign * v, out);  // no -0 at rest
  }

  struct Trigger { sp::Button from; PadAxis axis; PadButton button; TriggerButton& state; };
  Trigger triggers[] = {{sp::left_trigger, PadAxis::left_trigger, PadButton::left_trigger, slot.left_trigger},
                        {sp::right_trigger, PadAxis::right_trigger, PadButton::right_trigger, slot.right_trigger}};
  for (Trigger& t : triggers) {
    const float v = clamped(now.value[t.from], 0, 1), before = clamped(was.value[t.from], 0, 1);
    if (v == before) continue;
    push_axis(s, t.axis, v, out);
    if (t.state.update(v)) push_button(s, t.button, t.state.held(), out);
  }
  slot.last = now;
}

}  // namespace engine::web
