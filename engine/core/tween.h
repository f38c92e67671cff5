#pragma once
// Timed changes, stepped once a frame: a timer counts the seconds since a change began, and the
// change is over once the timer reaches its length. `Tween` is a change from one value to another
// that its owner starts and steps; an owner that keeps a timer of its own (say, one that it must not
// reset) steps it with tween_advance and reads it with tween_progress.
#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

// How far a change of `seconds` has come after `timer` seconds: 0 at the start, 1 at the end and
// after it.
inline float tween_progress(float timer, float seconds) { return std::clamp(timer / seconds, 0.0f, 1.0f); }

// Adds a frame's `dt` to `timer`. True while a change of `seconds` runs on; false from the frame on
// which the timer reaches its end.
inline bool tween_advance(float& timer, float dt, float seconds) {
  timer += dt;
  return timer < seconds;
}

// Fast at first and slow at the end: a quarter of a sine wave, 0 at u = 0 and 1 at u = 1.
inline float ease_out_sine(float u) { return std::sin(std::numbers::pi_v<float> / 2 * u); }

template <class Value>
class Tween {
 public:
  explicit constexpr Tween(float seconds) : seconds_(seconds) {}

  // Starts the change from the beginning, also when one is running.
  void start(Value from, Value to) {
    from_ = from;
    to_ = to;
    timer_ = 0;
    running_ = true;
  }
  // One frame of `dt` seconds. True on the frame the change reaches its end; it has stopped then.
  bool step(float dt) {
    if (tween_advance(timer_, dt, seconds_)) return false;
    running_ = false;
    return true;
  }

  bool running() const { return running_; }
  float progress() const { return tween_progress(timer_, seconds_); }
  const Value& from() const { return from_; }
  const Value& to() const { return to_; }

 private:
  float seconds_;
  float timer_ = 0;
  bool running_ = false;
  Value from_{}, to_{};
};

}  // namespace engine
