/*
 * Asks the keyboard first, then each pad slot below max_pads, and stops at the first press found.
 */
#include "lifecycle/back_key.h"

#include "engine/input/input.h"

namespace lifecycle {

bool back_pressed() {
  const engine::Input& in = engine::input();
  if (in.key_pressed("escape")) return true;
  for (int i = 0; i < engine::Input::max_pads; ++i)
    if (in.pad(i).pressed[std::size_t(engine::PadButton::back)]) return true;
  return false;
}

}  // namespace lifecycle
