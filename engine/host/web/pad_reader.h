#pragma once
// The browser's game pads (the Gamepad API) as the engine's pad events. The browser only tells
// how each pad is at this moment, so every sample is compared with the one before it. Buttons and
// axes are read in the browser's "standard" layout, which it gives every pad it recognises.
#include <array>
#include <vector>

#include "engine/host/host.h"
#include "engine/host/pad_rules.h"

namespace engine::web {

// Button and axis numbers of the standard layout.
namespace standard_pad {
enum Button { a, b, x, y, left_shoulder, right_shoulder, left_trigger, right_trigger, select, start,
              left_stick, right_stick, dpad_up, dpad_down, dpad_left, dpad_right, home, button_count };
enum Axis { left_x, left_y, right_x, right_y, axis_count };  // y runs down
}  // namespace standard_pad

// One pad as the browser reports it now.
struct PadSample {
  bool connected = false;
  std::array<bool, standard_pad::button_count> pressed{};
  std::array<float, standard_pad::button_count> value{};  // 0..1 (the triggers are analog)
  std::array<float, standard_pad::axis_count> axes{};     // -1..1
};

class PadReader {
 public:
  // `pads` is indexed by the browser's pad index (a pad keeps its index while connected; indices
  // of unplugged pads stay empty). Pads get the engine's slots 0..max_pads-1 in order of arrival;
  // a pad beyond that waits until a slot is free.
  void read(const std::vector<PadSample>& pads, std::vector<HostEvent>& out);

 private:
  struct Slot {
    int browser_index = -1;  // -1: free
    PadSample last;
    std::array<float, standard_pad::axis_count> reported_axes{};  // the stick positions last passed on
    TriggerButton left_trigger, right_trigger;
  };
  void compare(int slot, const PadSample& now, std::vector<HostEvent>& out);
  int slot_of(int browser_index) const;

  std::array<Slot, Input::max_pads> slots_{};
};

}  // namespace engine::web
