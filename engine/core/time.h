#pragma once
// Frame time as the game sees it.

namespace engine {

struct Time {
  // Longest frame step the game ever sees: a stall (loading, a debugger) must not make animations jump.
  static constexpr float max_delta = 1.0f / 3.0f;

  float delta_time = 0;          // this frame's step: real time, capped at max_delta, times time_scale
  float unscaled_delta_time = 0; // the capped real step
  float time = 0;                // sum of delta_time since start
  float real_time = 0;           // real seconds since start
  float time_scale = 1;          // 0 freezes the game (focus lost)
  long frame_count = 0;
  int target_frame_rate = 60;

  void advance(float real_step) {
    if (!(real_step >= 0)) real_step = 0;
    real_time += real_step;
    unscaled_delta_time = real_step < max_delta ? real_step : max_delta;
    delta_time = unscaled_delta_time * time_scale;
    time += delta_time;
    ++frame_count;
  }
};

Time& time();

}  // namespace engine
