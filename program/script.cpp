/*
 * Turns script text into a list of commands, checking names and numbers on the way, and plays that
 * list frame by frame. Parsing stops at the first bad line and keeps the commands before it, so a
 * caller has to look at the error before using the list. In play, each call hands out the events
 * up to the next `frames` command. Objects to point at are looked up only then, because the scene
 * they live in changes as the script runs.
 */
#include "program/script.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "program/input_limits.h"
#include "program/quoted_text.h"
#include "program/screen_point.h"
#include "shared_state/appg_state.h"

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

// The text counts only if strtod uses all of it and the result is finite: "12px", "nan" and an
// overflowing "1e999" all fail. Empty text needs its own test, since strtod would stop at the
// terminator and look successful. `out` may be written even on failure.
bool number(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return *end == 0 && std::isfinite(out);
}

// A whole number in lo..hi, checked before it is converted: nothing out of range reaches a cast.
bool whole_number(const std::string& s, long lo, long hi, long& out) {
  double v = 0;
  // Going through double means "1e3" is accepted as 1000, while "2.5" differs from its floor and
  // is refused.
  if (!number(s, v) || v != std::floor(v) || v < double(lo) || v > double(hi)) return false;
  out = long(v);
  return true;
}

bool coordinate(const std::string& s, double& out) { return number(s, out) && std::fabs(out) <= farthest_coordinate; }

HostEvent input(InputEvent::Kind k) { return HostEvent::of(InputEvent{k}); }

}  // namespace

Script parse_script(const std::string& text) {
  Script s;
  std::istringstream in(text);
  std::string raw;
  long line_no = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so the number in an error is the line's place in the
    // script.
    ++line_no;
    // The cut comes before the split into words, so a `#` ends the line even in the middle of a
    // word.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (w.empty()) continue;
    const std::string& op = w[0];
    // A command starts out as an event; only `frames`, `point` and `rebuild` change the op below.
    ScriptCommand c;
    c.line = line_no;
    auto fail = [&](const std::string& why) { s.error = "script line " + std::to_string(line_no) + ": " + why; };
    auto want = [&](std::size_t n) {
      // The words include the command itself, hence one more than its arguments.
      if (w.size() == n + 1) return true;
      fail(quoted(op) + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s"));
      return false;
    };
    double a = 0, b = 0;
    // Leaves the checked numbers in a and b for the branch that called it; on failure the error is
    // already set and the branch only has to return.
    auto two_coordinates = [&]() {
      if (!want(2)) return false;
      if (coordinate(w[1], a) && coordinate(w[2], b)) return true;
      fail(quoted(op) + " wants two numbers within " + std::to_string(long(farthest_coordinate)) + " either way");
      return false;
    };
    if (op == "frames") {
      if (!want(1)) return s;
      if (!whole_number(w[1], 0, most_frames, c.frames)) {
        fail("'frames' wants a whole number 0.." + std::to_string(most_frames));
        return s;
      }
      c.op = ScriptCommand::Op::frames;
    } else if (op == "mouse" || op == "touch_down" || op == "touch_move") {
      if (!two_coordinates()) return s;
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
      // The key name is kept as written, whereas pad buttons and axes must be found in their
      // tables.
      c.event.input.key = w[1];
    } else if (op == "pad_down" || op == "pad_up") {
      if (!want(1)) return s;
      auto it = pad_buttons().find(w[1]);
      if (it == pad_buttons().end()) { fail("unknown pad button " + quoted(w[1])); return s; }
      c.event = input(op == "pad_down" ? InputEvent::Kind::pad_down : InputEvent::Kind::pad_up);
      c.event.input.code = int(it->second);
    } else if (op == "pad_axis") {
      if (!want(2)) return s;
      auto it = pad_axes().find(w[1]);
      if (it == pad_axes().end()) { fail("unknown pad axis " + quoted(w[1])); return s; }
      if (!number(w[2], a) || a < -1 || a > 1) { fail("'pad_axis' wants a value in -1..1"); return s; }
      c.event = input(InputEvent::Kind::pad_axis);
      c.event.input.code = int(it->second);
      c.event.input.value = float(a);
    } else if (op == "point") {
      if (w.size() != 2 && w.size() != 3) { fail("'point' takes a path and an optional index"); return s; }
      c.op = ScriptCommand::Op::point;
      // Only the form is checked here. A path that matches nothing shows up when the command is
      // played, and it cannot contain spaces because words are split at them.
      c.path = w[1];
      if (w.size() == 3) {
        long k = 0;
        if (!whole_number(w[2], 1, most_point_index, k)) {
          fail("'point' index must be a whole number 1.." + std::to_string(most_point_index));
          return s;
        }
        c.index = int(k);
      }
    } else if (op == "rebuild") {
      if (!want(0)) return s;
      c.op = ScriptCommand::Op::rebuild;
    } else if (op == "focus") {
      if (!want(1)) return s;
      if (w[1] != "lost" && w[1] != "gained") { fail("'focus' wants lost or gained"); return s; }
      c.event = HostEvent::make(HostEvent::Kind::focus);
      c.event.focused = w[1] == "gained";
    } else if (op == "resize") {
      if (!want(2)) return s;
      long width = 0, height = 0;
      // Zero is allowed so that a script can play a minimised window; apply_host_event then keeps
      // the last good size.
      if (!whole_number(w[1], 0, largest_window_side, width) || !whole_number(w[2], 0, largest_window_side, height)) {
        fail("'resize' wants whole sizes 0.." + std::to_string(largest_window_side));
        return s;
      }
      c.event = HostEvent::make(HostEvent::Kind::resize);
      c.event.width = int(width);
      c.event.height = int(height);
    } else {
      fail("unknown command " + quoted(op));
      return s;
    }
    s.commands.push_back(std::move(c));
  }
  return s;
}

Script load_script(const std::string& path) {
  Script s;
  auto fail = [&](const char* why) { s.error = "cannot read script " + quoted(path) + ": " + why; };
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    fail(std::strerror(errno));
    return s;
  }
  std::string text;
  char chunk[1 << 16];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) text.append(chunk, n);
  // A folder opens, but reading it fails.
  const bool failed = std::ferror(f) != 0;
  // Saved before fclose, which may overwrite errno.
  const int why = errno;
  std::fclose(f);
  if (failed) {
    fail(std::strerror(why));
    return s;
  }
  return parse_script(text);
}

// Moves whatever is pointing: the finger while a touch is held, otherwise the mouse. A target that
// cannot be found does not stop the script; it is logged, and the mouse goes to (-1, -1), off the
// screen, even during a touch.
HostEvent ScriptRunner::point_event(engine::Scene& scene, const ScriptCommand& c, int w, int h) {
  HostEvent e = input(touch_held_ ? InputEvent::Kind::touch_move : InputEvent::Kind::mouse_move);
  const std::optional<engine::Vec2> at = screen_point_of(scene, c.path, c.index, w, h);
  if (!at) {
    engine::log_line("script line " + std::to_string(c.line) + ": nothing to point at for " + quoted(c.path));
    e.kind = HostEvent::Kind::input;
    e.input.kind = InputEvent::Kind::mouse_move;
    e.input.position = {-1, -1};
    return e;
  }
  e.input.position = *at;
  return e;
}

// `frames 3` returns at once with 2 left; the next two calls only count down, and the fourth reads
// on. Events listed before it therefore act in the first of its three frames.
bool ScriptRunner::next_frame(engine::Scene& scene, int w, int h, std::vector<HostEvent>& out) {
  if (frames_left_ > 0) {
    --frames_left_;
    return true;
  }
  while (pos_ < script_.commands.size()) {
    const ScriptCommand& c = script_.commands[pos_++];
    switch (c.op) {
      case ScriptCommand::Op::frames:
        // This continues the while loop, so `frames 0` takes no frame and the commands on both
        // sides of it land in the same one.
        if (c.frames == 0) continue;
        frames_left_ = c.frames - 1;
        return true;
      case ScriptCommand::Op::point:
        out.push_back(point_event(scene, c, w, h));
        break;
      case ScriptCommand::Op::rebuild:
        appg_state::recreate = true;
        break;
      case ScriptCommand::Op::event:
        if (c.event.kind == HostEvent::Kind::input) {
          // Tracked as the commands are played, so a `point` right after `touch_down` already
          // drags the finger, even within the same frame.
          if (c.event.input.kind == InputEvent::Kind::touch_down) touch_held_ = true;
          if (c.event.input.kind == InputEvent::Kind::touch_up) touch_held_ = false;
        }
        out.push_back(c.event);
        break;
    }
  }
  // Commands after the last `frames` still get one frame to act in.
  if (!out.empty()) return true;
  // Without a frame limit run_frame quits on this; with one it goes on calling until the limit is
  // reached, so running out has to be repeatable.
  return false;
}

}  // namespace program
