/*
 * Works out the controller cursor's step and its point on the plane, leaving the caller's position
 * as it was when the input is unusable.
 */
#include "play_ui/cursor_motion.h"

#include <algorithm>
#include <cmath>

namespace play_ui {

bool move_cursor(float& x, float& y, const StickInput& in, float width, float height, float dt) {
  // Written as negations so that a NaN fails the tests too.
  if (!(dt > 0) || !(width > 0) || !(height > 0) || !std::isfinite(dt)) return false;
  // Both axes use the height, so the speed is the same across and up: 1000 pixels and 0.1 s give
  // 64.8, or 32.4 for the right stick alone.
  const float step = height * stick_speed * dt;
  const float nx = x + (in.left.x + (in.right.x + in.dpad.x) * slow_share) * step;
  const float ny = y + (in.left.y + (in.right.y + in.dpad.y) * slow_share) * step;
  if (!std::isfinite(nx) || !std::isfinite(ny)) return false;
  const float cx = std::clamp(nx, 0.0f, width), cy = std::clamp(ny, 0.0f, height);
  const bool changed = cx != x || cy != y;
  x = cx;
  y = cy;
  return changed;
}

bool screen_to_plane(float px, float py, float width, float height, float hx, float hy, float& out_x, float& out_y) {
  if (!(width > 0) || !(height > 0)) return false;
  // The left edge gives -hx, the centre 0, and three quarters of the width 0.5 * hx.
  const float x = hx * ((px / width - 0.5f) * 2), y = hy * ((py / height - 0.5f) * 2);
  if (!std::isfinite(x) || !std::isfinite(y)) return false;
  out_x = x;
  out_y = y;
  return true;
}

}  // namespace play_ui
