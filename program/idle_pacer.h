#pragma once
// When the frame loop may sleep. A frame is quiet when no event came, nothing visible changed, no
// task waits for a frame or a condition, no background work is in flight and the first picture is
// out. After a streak of quiet frames (long enough for the game's few-frame counters, such as a
// hover that lasts two frames, to settle) the loop waits for the next event, but no longer than the
// next task's timer, and never longer than longest_idle_wait: behaviours that count time in their
// per-frame step (the save timer, the effect timers) then still see real steps below the frame-step
// cap, so every timed change happens when it did with a frame every sixtieth of a second.
#include <cstdint>

#include "engine/core/time.h"

namespace engine { class Scene; }

namespace program {

// The quiet frames before the loop starts to sleep: half a second at sixty frames a second.
constexpr int quiet_frames_before_idle = 30;
// The longest single wait for an event.
constexpr float longest_idle_wait = 0.25f;
static_assert(longest_idle_wait < engine::Time::max_delta, "an idle wait must not be cut short by the step cap");

// What one frame did, as the pacer sees it.
struct FrameActivity {
  bool events = false;               // the host delivered events before the frame
  std::uint64_t visual_version = 0;  // the change counter after the frame
  float task_due_seconds = 0;        // TaskRunner::seconds_until_due after the frame
  bool background_work = false;      // results still being made beside the frames
  bool first_picture_held = false;
};

class IdlePacer {
 public:
  // Seconds the loop may wait for an event before the next frame; 0 to go on at once.
  float after_frame(const FrameActivity& frame);

 private:
  std::uint64_t last_version_ = 0;
  int quiet_frames_ = 0;
};

// What the scene and the engine say about the frame just run.
FrameActivity frame_activity(engine::Scene& scene, bool events);

}  // namespace program
