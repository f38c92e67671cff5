// The frame loop sleeps only after a streak of frames in which nothing moved, and never past the
// next timer.
#include "program/idle_pacer.h"

#include <gtest/gtest.h>

#include <limits>

namespace program {
namespace {

constexpr float no_timer = std::numeric_limits<float>::infinity();

FrameActivity still() {
  FrameActivity f;
  f.visual_version = 7;
  f.task_due_seconds = no_timer;
  return f;
}

// Runs the streak of still frames, then one frame changed by `change`; the wait after it.
template <class Change>
float wait_after_streak(Change change) {
  IdlePacer pacer;
  for (int i = 0; i < quiet_frames_before_idle + 5; ++i) pacer.after_frame(still());
  FrameActivity f = still();
  change(f);
  return pacer.after_frame(f);
}

TEST(IdlePacer, StillFramesWaitOnlyAfterTheStreak) {
  IdlePacer pacer;
  pacer.after_frame(still());  // the first frame sees the counter for the first time
  for (int i = 1; i < quiet_frames_before_idle; ++i) EXPECT_EQ(pacer.after_frame(still()), 0) << "frame " << i;
  EXPECT_EQ(pacer.after_frame(still()), longest_idle_wait);
}

TEST(IdlePacer, AnyActivityEndsTheWaitAndStartsTheStreakAgain) {
  struct Case {
    const char* what;
    void (*change)(FrameActivity&);
  };
  const Case cases[] = {
      {"an event", [](FrameActivity& f) { f.events = true; }},
      {"a visible change", [](FrameActivity& f) { f.visual_version = 8; }},
      {"a task looking every frame", [](FrameActivity& f) { f.task_due_seconds = 0; }},
      {"work beside the frames", [](FrameActivity& f) { f.background_work = true; }},
      {"the first picture held back", [](FrameActivity& f) { f.first_picture_held = true; }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(wait_after_streak(c.change), 0) << c.what;
    IdlePacer pacer;
    for (int i = 0; i < quiet_frames_before_idle; ++i) pacer.after_frame(still());
    FrameActivity active = still();
    c.change(active);
    pacer.after_frame(active);
    EXPECT_EQ(pacer.after_frame(still()), 0) << c.what << ": the streak starts again";
  }
}

TEST(IdlePacer, TheWaitEndsWhenTheNextTimerIsDue) {
  EXPECT_FLOAT_EQ(wait_after_streak([](FrameActivity& f) { f.task_due_seconds = 0.1f; }), 0.1f);
  EXPECT_FLOAT_EQ(wait_after_streak([](FrameActivity& f) { f.task_due_seconds = 5; }), longest_idle_wait);
}

}  // namespace
}  // namespace program
