#include "program/script.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "program/screen_point.h"

namespace program {
namespace {

using engine::HostEvent;
using engine::InputEvent;
using engine::PadAxis;
using engine::PadButton;

const std::map<std::string, PadButton>& pad_buttons() {
  static const std::map<std::string, PadButton> m = {
      {"action1", PadButton::action1}, {"action2", PadButton::action2}, {"action3", PadButton::action3},
      {"action4", PadButton::action4}, {"command", PadButton::command}, {"back", PadButton::back},
      {"left_shoulder", PadButton::left_shoulder}, {"right_shoulder", PadButton::right_shoulder},
      {"left_trigger", PadButton::left_trigger}, {"right_trigger", PadButton::right_trigger},
      {"dpad_up", PadButton::dpad_up}, {"dpad_down", PadButton::dpad_down},
      {"dpad_left", PadButton::dpad_left}, {"dpad_right", PadButton::dpad_right}};
  return m;
}

const std::map<std::string, PadAxis>& pad_axes() {
  static const std::map<std::string, PadAxis> m = {
      {"left_x", PadAxis::left_x}, {"left_y", PadAxis::left_y}, {"right_x", PadAxis::right_x},
      {"right_y", PadAxis::right_y}, {"dpad_x", PadAxis::dpad_x}, {"dpad_y", PadAxis::dpad_y},
      {"left_trigger_axis", PadAxis::left_trigger}, {"right_trigger_axis", PadAxis::right_trigger}};
  return m;
}

bool number(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return *end == 0 && std::isfinite(out);
}

HostEvent input(InputEvent::Kind k) { return HostEvent::of(InputEvent{k}); }

}  // namespace

Script parse_script(const std::string& text) {
  Script s;
  std::istringstream in(text);
  std::string raw;
  int line_no = 0;
  while (std::getline(in, raw)) {
    ++line_no;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (w.empty()) continue;
    const std::string& op = w[0];
    ScriptCommand c;
    c.line = line_no;
    auto fail = [&](const std::string& why) { s.error = "script line " + std::to_string(line_no) + ": " + why; };
    auto want = [&](std::size_t n) {
      if (w.size() == n + 1) return true;
      fail("'" + op + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
      return false;
    };
    double a = 0, b = 0;
    auto two_numbers = [&]() { return want(2) && (number(w[1], a) && number(w[2], b) ? true : (fail("'" + op + "' wants two numbers"), false)); };
    if (op == "frames") {
      if (!want(1)) return s;
      double n = 0;
      if (!number(w[1], n) || n < 0 || n != std::floor(n)) { fail("'frames' wants a whole number >= 0"); return s; }
      c.op = ScriptCommand::Op::frames;
      c.frames = long(n);
    } else if (op == "mouse" || op == "touch_down" || op == "touch_move") {
      if (!two_numbers()) return s;
      c.event = input(op == "mouse" ? InputEvent::Kind::mouse_move
                      : op == "touch_down" ? InputEvent::Kind::touch_down : InputEvent::Kind::touch_move);
      c.event.input.position = {float(a), float(b)};
    } else if (op == "mouse_down" || op == "mouse_up" || op == "touch_up" || op == "pause" || op == "resume") {
      if (!want(0)) return s;
      if (op == "pause") c.event = HostEvent::make(HostEvent::Kind::pause);
      else if (op == "resume") c.event = HostEvent::make(HostEvent::Kind::resume);
      else c.event = input(op == "mouse_down" ? InputEvent::Kind::mouse_down
                           : op == "mouse_up" ? InputEvent::Kind::mouse_up : InputEvent::Kind::touch_up);
    } else if (op == "key_down" || op == "key_up") {
      if (!want(1)) return s;
      c.event = input(op == "key_down" ? InputEvent::Kind::key_down : InputEvent::Kind::key_up);
      c.event.input.key = w[1];
    } else if (op == "pad_down" || op == "pad_up") {
      if (!want(1)) return s;
      auto it = pad_buttons().find(w[1]);
      if (it == pad_buttons().end()) { fail("unknown pad button '" + w[1] + "'"); return s; }
      c.event = input(op == "pad_down" ? InputEvent::Kind::pad_down : InputEvent::Kind::pad_up);
      c.event.input.code = int(it->second);
    } else if (op == "pad_axis") {
      if (!want(2)) return s;
      auto it = pad_axes().find(w[1]);
      if (it == pad_axes().end()) { fail("unknown pad axis '" + w[1] + "'"); return s; }
      if (!number(w[2], a) || a < -1 || a > 1) { fail("'pad_axis' wants a value in -1..1"); return s; }
      c.event = input(InputEvent::Kind::pad_axis);
      c.event.input.code = int(it->second);
      c.event.input.value = float(a);
    } else if (op == "point") {
      if (w.size() != 2 && w.size() != 3) { fail("'point' takes a path and an optional index"); return s; }
      c.op = ScriptCommand::Op::point;
      c.path = w[1];
      if (w.size() == 3) {
        if (!number(w[2], a) || a < 1 || a != std::floor(a)) { fail("'point' index must be a whole number >= 1"); return s; }
        c.index = int(a);
      }
    } else if (op == "focus") {
      if (!want(1)) return s;
      if (w[1] != "lost" && w[1] != "gained") { fail("'focus' wants lost or gained"); return s; }
      c.event = HostEvent::make(HostEvent::Kind::focus);
      c.event.focused = w[1] == "gained";
    } else if (op == "resize") {
      if (!two_numbers()) return s;
      if (a < 0 || b < 0 || a > 16384 || b > 16384) { fail("'resize' wants sizes 0..16384"); return s; }
      c.event = HostEvent::make(HostEvent::Kind::resize);
      c.event.width = int(a);
      c.event.height = int(b);
    } else {
      fail("unknown command '" + op + "'");
      return s;
    }
    s.commands.push_back(std::move(c));
  }
  return s;
}

HostEvent ScriptRunner::point_event(engine::Scene& scene, const ScriptCommand& c, int w, int h) {
  HostEvent e = input(touch_held_ ? InputEvent::Kind::touch_move : InputEvent::Kind::mouse_move);
  const std::optional<engine::Vec2> at = screen_point_of(scene, c.path, c.index, w, h);
  if (!at) {
    engine::log_line("script line " + std::to_string(c.line) + ": nothing to point at for '" + c.path + "'");
    e.kind = HostEvent::Kind::input;
    e.input.kind = InputEvent::Kind::mouse_move;
    e.input.position = {-1, -1};
    return e;
  }
  e.input.position = *at;
  return e;
}

bool ScriptRunner::next_frame(engine::Scene& scene, int w, int h, std::vector<HostEvent>& out) {
  if (frames_left_ > 0) {
    --frames_left_;
    return true;
  }
  while (pos_ < script_.commands.size()) {
    const ScriptCommand& c = script_.commands[pos_++];
    switch (c.op) {
      case ScriptCommand::Op::frames:
        if (c.frames == 0) continue;
        frames_left_ = c.frames - 1;
        return true;
      case ScriptCommand::Op::point:
        out.push_back(point_event(scene, c, w, h));
        break;
      case ScriptCommand::Op::event:
        if (c.event.kind == HostEvent::Kind::input) {
          if (c.event.input.kind == InputEvent::Kind::touch_down) touch_held_ = true;
          if (c.event.input.kind == InputEvent::Kind::touch_up) touch_held_ = false;
        }
        out.push_back(c.event);
        break;
    }
  }
  // Commands after the last `frames` still get one frame to act in.
  if (!out.empty()) return true;
  return false;
}

}  // namespace program
