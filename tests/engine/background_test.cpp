// Background work: beside the frames it runs on another thread and is picked up once ready; in a
// stepped run it runs on the asking thread when its result is taken, so the run repeats exactly.
#include "engine/core/background.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

struct InlineSetting {
  explicit InlineSetting(bool on) : before(background_inline()) { set_background_inline(on); }
  ~InlineSetting() { set_background_inline(before); }
  bool before;
};

TEST(Background, BesideTheFramesTheWorkRunsOnAnotherThread) {
  InlineSetting threaded(false);
  Background work([] { return std::this_thread::get_id(); });
  while (!work.ready()) std::this_thread::yield();
  EXPECT_NE(work.take(), std::this_thread::get_id());
}

TEST(Background, InASteppedRunTheWorkWaitsForItsResultToBeAskedFor) {
  InlineSetting stepped(true);
  int runs = 0;
  Background work([&runs] {
    ++runs;
    return std::this_thread::get_id();
  });
  EXPECT_EQ(runs, 0) << "nothing runs before the result is wanted";
  EXPECT_TRUE(work.ready());
  EXPECT_EQ(work.take(), std::this_thread::get_id());
  EXPECT_EQ(runs, 1);
}

TEST(Background, NoWorkIsNeverReady) { EXPECT_FALSE(Background<int>().ready()); }

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The frame loop keeps stepping while a result is being made beside it.
TEST(Background, WorkBesideTheFramesIsInFlightUntilItsResultIsTaken) {
  InlineSetting threaded(false);
  const int before = background_work_in_flight();
  {
    Background work([] { return 1; });
    Background moved = std::move(work);
    EXPECT_EQ(background_work_in_flight(), before + 1) << "a move carries the count along";
    EXPECT_EQ(moved.take(), 1);
    EXPECT_EQ(background_work_in_flight(), before);
    Background dropped([] { return 2; });
  }
  EXPECT_EQ(background_work_in_flight(), before) << "work dropped untaken counts no longer";
  InlineSetting stepped(true);
  Background inline_work([] { return 3; });
  EXPECT_EQ(background_work_in_flight(), before) << "inline work runs when asked for, inside a frame";
}

}  // namespace
}  // namespace engine
