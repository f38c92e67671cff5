#pragma once
// Holds the running tasks and resumes each once per frame when its wait is over.
#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/task.h"

namespace engine {

class TaskRunner {
 public:
  // Runs `step` at once up to its first wait. A task with an owner stops when the owner is destroyed.
  // Returns an id for stop().
  int start(Behaviour* owner, TaskStep step);
  void stop(int id);
  void stop_all(const Behaviour* owner);
  // Resumes every task whose wait is over; `dt` is this frame's scaled time step.
  void resume(float dt);
  std::size_t running() const;
  // Game seconds until the next task is due to resume: 0 when one waits for a frame or a condition
  // (those are asked every frame), infinity when none is waiting.
  float seconds_until_due() const;

 private:
  struct Task {
    int id;
    std::weak_ptr<Behaviour> owner;
    bool owned;
    TaskStep step;
    Wait wait = Wait::done();
    bool finished = false;
  };
  static bool advance(Task& t);
  std::vector<Task> tasks_;
  int next_id_ = 1;
};

}  // namespace engine
