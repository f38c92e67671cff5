// Timed changes: a change ends on the frame its time is up, never before; its progress stays within
// 0..1; starting again begins from nothing; and a timer its owner keeps runs on past the end.
#include "engine/core/tween.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct StepCase {
  const char* what;
  std::vector<float> frames;  // frame times; the change ends on the last one
  float seconds;
};

TEST(Tween, EndsOnTheFrameItsTimeIsUp) {
  const StepCase cases[] = {
      {"frames that add up exactly", {0.125f, 0.125f, 0.125f, 0.125f}, 0.5f},
      {"a last frame that overshoots", {0.25f, 0.375f}, 0.5f},
      {"one long frame", {3.0f}, 0.5f},
  };
  for (const StepCase& c : cases) {
    Tween<float> t(c.seconds);
    t.start(2, 4);
    for (std::size_t i = 0; i + 1 < c.frames.size(); ++i) {
      EXPECT_FALSE(t.step(c.frames[i])) << c.what << ", frame " << i;
      EXPECT_TRUE(t.running()) << c.what << ", frame " << i;
    }
    EXPECT_TRUE(t.step(c.frames.back())) << c.what;
    EXPECT_FALSE(t.running()) << c.what;
    EXPECT_EQ(t.progress(), 1) << c.what << ": no further than the end";
  }
}

TEST(Tween, StartingAgainBeginsFromNothingWithTheNewEnds) {
  Tween<float> t(0.5f);
  EXPECT_FALSE(t.running()) << "nothing runs before a start";
  t.start(0, 1);
  t.step(0.375f);
  EXPECT_EQ(t.progress(), 0.75f);
  t.start(1, 0);
  EXPECT_TRUE(t.running());
  EXPECT_EQ(t.progress(), 0);
  EXPECT_EQ(t.from(), 1);
  EXPECT_EQ(t.to(), 0);
  EXPECT_FALSE(t.step(0.25f)) << "the first start's time does not count";
}

TEST(Tween, AnOwnersTimerRunsOnPastTheEnd) {
  float timer = 0;
  EXPECT_TRUE(tween_advance(timer, 0.25f, 0.5f));
  EXPECT_EQ(tween_progress(timer, 0.5f), 0.5f);
  EXPECT_FALSE(tween_advance(timer, 0.25f, 0.5f)) << "reaching the end ends it";
  EXPECT_FALSE(tween_advance(timer, 0.25f, 0.5f));
  EXPECT_EQ(timer, 0.75f) << "the owner decides whether the timer starts again";
  EXPECT_EQ(tween_progress(timer, 0.5f), 1);
  EXPECT_EQ(tween_progress(-0.25f, 0.5f), 0) << "never before the start";
}

}  // namespace
}  // namespace engine
