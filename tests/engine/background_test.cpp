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
