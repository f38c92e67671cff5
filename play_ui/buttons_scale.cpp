/*
 * Plays one timed scale change at a time; while it runs, show is not looked at, so flipping it
 * midway takes effect only after the change has ended.
 */
#include "play_ui/buttons_scale.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/object.h"

void ButtonsScale::start() { small_y = object().local_scale().y; }

void ButtonsScale::update() {
  engine::Object& o = object();
  if (lerp) {
    timer += engine::time().delta_time;
    const float f = std::clamp(timer / time, 0.0f, 1.0f);
    o.set_local_scale(lerp1 + (lerp2 - lerp1) * f);
    if (timer >= time) {
      timer = 0;
      lerp = false;
    }
    return;
  }
  const engine::Vec3 s = o.local_scale();
  // Exact comparison holds because at f = 1 growing ends on 0 + small * 1.
  if (s.x == 0 && show) begin({0, 0, 1}, {small, small_y, 1});
  else if (s.x == small && !show) begin({s.x, s.y, 1}, {0, 0, 1});
}

void ButtonsScale::begin(engine::Vec3 from, engine::Vec3 to) {
  lerp1 = from;
  lerp2 = to;
  timer = 0;
  time = TIME_L;
  lerp = true;
}
