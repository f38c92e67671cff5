/*
 * Decides after each frame how long the loop may sleep, from a count of quiet frames in a row.
 */
#include "program/idle_pacer.h"

#include <algorithm>

#include "engine/core/app_control.h"
#include "engine/core/background.h"
#include "engine/render/change_counter.h"
#include "engine/scene/scene.h"

namespace program {

float IdlePacer::after_frame(const FrameActivity& frame) {
  const bool moved = frame.visual_version != last_version_;
  last_version_ = frame.visual_version;
  const bool quiet = !frame.events && !moved && frame.task_due_seconds > 0 && !frame.background_work &&
                     !frame.first_picture_held;
  // One busy frame ends the streak. The cap keeps the count from overflowing in a long idle spell.
  quiet_frames_ = quiet ? std::min(quiet_frames_ + 1, quiet_frames_before_idle) : 0;
  if (quiet_frames_ < quiet_frames_before_idle) return 0;
  // The due time is above 0 here, or the frame would not be quiet: 0.1 s gives 0.1, 10 s gives
  // 0.25.
  return std::min(frame.task_due_seconds, longest_idle_wait);
}

FrameActivity frame_activity(engine::Scene& scene, bool events) {
  FrameActivity a;
  a.events = events;
  a.visual_version = engine::visual_version();
  a.task_due_seconds = scene.tasks().seconds_until_due();
  a.background_work = engine::background_work_in_flight() > 0;
  a.first_picture_held = engine::first_picture_held();
  return a;
}

}  // namespace program
