#pragma once
// The Back key: Escape on a keyboard, the back button of a game controller.

namespace shell {

// The Back key went down this frame.
bool back_pressed();

}  // namespace shell
