/*
 * Rewinds the shared timer before raising the flag, and leaves a running wobble alone.
 */
#include "shared_state/cursor_wobble.h"

void CursorWobble::make_animate() {
  if (animate) return;
  timer = 0;
  animate = true;
}
