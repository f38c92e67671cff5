// Resumable tasks: waits for seconds, for a frame and for a condition; owners end their tasks.
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/scene.h"
#include "engine/scene/task_runner.h"
#include "engine/input/input.h"

namespace {

using engine::Wait;

TEST(TaskRunner, RunsAtOnceToTheFirstWaitThenResumesWhenTheWaitIsOver) {
  engine::TaskRunner tasks;
  std::vector<int> seen;
  int step = 0;
  // The init capture gives the task a copy of step that lives between resumes, and mutable lets it
  // count up. The outer step stays 0, so the task's progress is read from seen.
  tasks.start(nullptr, [&, step]() mutable -> Wait {
    seen.push_back(step);
    switch (step++) {
      case 0: return Wait::frame();
      case 1: return Wait::seconds(0.25f);
      default: return Wait::done();
    }
  });
  EXPECT_EQ(seen, std::vector<int>{0});
  tasks.resume(0.1f);
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
  tasks.resume(0.1f);
  tasks.resume(0.1f);
  // The 0.1 s resume that ran step 1 began the wait and does not count towards it. Two more make
  // 0.2 s, and the third reaches 0.3 s, past 0.25 s.
  EXPECT_EQ(seen.size(), 2u) << "0.2 s of 0.25 s";
  tasks.resume(0.1f);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(tasks.running(), 0u);
}

TEST(TaskRunner, WaitUntilChecksEveryFrame) {
  engine::TaskRunner tasks;
  bool ready = false, finished = false;
  int step = 0;
  tasks.start(nullptr, [&, step]() mutable -> Wait {
    // ready is captured by reference, so the condition sees the change made below; a copy would
    // stay false and the task would never finish.
    if (step++ == 0) return Wait::until([&] { return ready; });
    finished = true;
    return Wait::done();
  });
  tasks.resume(0.016f);
  tasks.resume(0.016f);
  EXPECT_FALSE(finished);
  ready = true;
  tasks.resume(0.016f);
  EXPECT_TRUE(finished);
}

TEST(TaskRunner, ZeroTimeScaleHoldsTimedWaits) {
  engine::TaskRunner tasks;
  bool finished = false;
  int step = 0;
  tasks.start(nullptr, [&, step]() mutable -> Wait {
    if (step++ == 0) return Wait::seconds(0.01f);
    finished = true;
    return Wait::done();
  });
  // Resumes with no elapsed time stand for a paused game: however many there are, even a 0.01 s
  // wait must not run out.
  for (int i = 0; i < 10; ++i) tasks.resume(0);
  EXPECT_FALSE(finished);
  tasks.resume(0.02f);
  EXPECT_TRUE(finished);
}

TEST(TaskRunner, StartedFromATaskRunsNextFrameAndStopWorks) {
  engine::TaskRunner tasks;
  int inner_runs = 0;
  int outer_step = 0;
  tasks.start(nullptr, [&, outer_step]() mutable -> Wait {
    // The counter is 0 during the start call and 1 in the first resume, so the inner task is added
    // while the runner is going through its tasks. The runner has to cope with that growth and
    // must not resume the newcomer again in the same pass.
    if (outer_step++ == 1)
      tasks.start(nullptr, [&]() -> Wait { ++inner_runs; return Wait::frame(); });
    return outer_step < 3 ? Wait::frame() : Wait::done();
  });
  tasks.resume(0.016f);  // outer starts inner, which runs once at once
  EXPECT_EQ(inner_runs, 1);
  tasks.resume(0.016f);
  EXPECT_EQ(inner_runs, 2);
  const int id = tasks.start(nullptr, [] { return Wait::frame(); });
  tasks.stop(id);
  tasks.resume(0.016f);
  // The outer task ended in the second resume, when its counter reached 3, and the stopped one is
  // gone, which leaves the endless inner task.
  EXPECT_EQ(tasks.running(), 1u) << "only the inner task is left";
}

class Owner : public engine::Behaviour {
 public:
  const char* type_name() const override { return "Owner"; }
};

TEST(TaskRunner, DestroyingTheOwnerEndsItsTasks) {
  engine::Scene scene;
  engine::Input input;
  engine::Object& o = scene.create("o");
  Owner& owner = o.add<Owner>();
  int runs = 0;
  scene.start_task(&owner, [&] { ++runs; return Wait::frame(); });
  scene.frame(0.016f, input);
  // One run comes from start_task itself, the other from the frame.
  EXPECT_EQ(runs, 2);
  scene.destroy(o);
  scene.frame(0.016f, input);  // tasks run before destruction in the frame
  scene.frame(0.016f, input);
  // The frame that destroys the owner still gives the task its third run; the frame after it adds
  // none.
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(scene.tasks().running(), 0u);
}

}  // namespace

namespace {

// The frame loop asks how long it may sleep: never while a task looks every frame.
TEST(TaskRunner, SecondsUntilDueIsTheSoonestTimerAndZeroForATaskThatLooksEveryFrame) {
  engine::TaskRunner tasks;
  EXPECT_EQ(tasks.seconds_until_due(), std::numeric_limits<float>::infinity()) << "no task";
  tasks.start(nullptr, [] { return Wait::seconds(2); });
  tasks.start(nullptr, [] { return Wait::seconds(0.5f); });
  // Both timers are pending, and the shorter one decides, whatever the order they were started in.
  EXPECT_FLOAT_EQ(tasks.seconds_until_due(), 0.5f);
  tasks.resume(0.2f);
  EXPECT_FLOAT_EQ(tasks.seconds_until_due(), 0.3f);
  const int looking = tasks.start(nullptr, [] { return Wait::until([] { return false; }); });
  // A condition can turn true at any moment, so it outweighs the 0.3 s still left on the timer.
  EXPECT_EQ(tasks.seconds_until_due(), 0.0f);
  tasks.stop(looking);
  EXPECT_FLOAT_EQ(tasks.seconds_until_due(), 0.3f) << "a stopped task no longer counts";
}

}  // namespace
