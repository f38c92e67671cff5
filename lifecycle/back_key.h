#pragma once
// The Back key: Escape on a keyboard, the back button of a game controller.

namespace lifecycle {

// The Back key went down this frame.
bool back_pressed();

}  // namespace lifecycle
