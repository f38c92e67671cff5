#pragma once
// Rules every host applies to game pads, whatever its platform reports.
namespace engine {

// A trigger read as a button: held past half-way, let go a little lower, so it never chatters.
class TriggerButton {
 public:
  static constexpr float press = 0.5f;
  static constexpr float release = 0.4f;

  // Takes the trigger's new position (0..1); true when that pressed or let go of the button.
  bool update(float value) {
    const bool now = held_ ? value > release : value > press;
    if (now == held_) return false;
    held_ = now;
    return true;
  }
  bool held() const { return held_; }

 private:
  bool held_ = false;
};

// One axis of the direction pad from its two opposite buttons: -1, 0 or 1.
inline float dpad_axis_value(bool negative_held, bool positive_held) {
  return (positive_held ? 1.0f : 0.0f) - (negative_held ? 1.0f : 0.0f);
}

}  // namespace engine
