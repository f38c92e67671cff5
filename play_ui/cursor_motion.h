#pragma once
// How far the controller moves the on-screen cursor in one frame, and the screen point to the
// cursor plane. Pure arithmetic, so that the speed rule is checked without a scene.
#include "engine/math/vec.h"

namespace play_ui {

// Share of the screen height the cursor crosses in a second at full deflection of the left stick
// (0.00018 of the height a frame at 60 frames a second); the right stick and the pad go half as fast.
inline constexpr float stick_speed = 0.648f;
inline constexpr float slow_share = 0.5f;

struct StickInput {
  engine::Vec2 left, right, dpad;  // -1..1, y up
};

// Moves the controller cursor (screen pixels, origin bottom left) by one frame of `dt` seconds on
// a screen of width x height pixels, and keeps it on the screen. Nothing moves when dt is not
// positive (the game is paused at time scale 0) or the screen has no size, and a result that is not
// a finite number is refused, so the cursor always keeps a usable position. Returns whether
// (x, y) changed.
bool move_cursor(float& x, float& y, const StickInput& in, float width, float height, float dt);

// The cursor plane's point for a screen point: half-extents (hx, hy) of the plane times the
// point's offset from the screen centre, -1..1. False (out untouched) while the screen has no size.
bool screen_to_plane(float px, float py, float width, float height, float hx, float hy, float& out_x, float& out_y);

}  // namespace play_ui
