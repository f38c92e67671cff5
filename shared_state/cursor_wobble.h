#pragma once
// The on-screen cursor's click wobble, one for the whole program. The cursor (play_ui/base_cursor.h)
// plays it and names it as its own (`BaseCursor::make_animate`); the dot play starts one when a dot
// is reached.
struct CursorWobble {
  static inline float timer = 0;
  static inline bool animate = false;
  // Starts one wobble unless one is running.
  static void make_animate();
};
