/*
 * Steps each task once at start and keeps it only if it has more to do; resume then tests the
 * stored waits and steps the tasks that are ready. Stopping just sets a flag, and the erase at the
 * end of resume drops flagged tasks, so indices stay valid while steps run.
 */
#include "engine/scene/task_runner.h"

#include <algorithm>
#include <limits>

namespace engine {

bool TaskRunner::advance(Task& t) {
  t.wait = t.step();
  if (t.wait.kind() == Wait::Kind::done) t.finished = true;
  return !t.finished;
}

int TaskRunner::start(Behaviour* owner, TaskStep step) {
  Task t{next_id_++, {}, owner != nullptr, std::move(step)};
  // The owner must be held by a shared_ptr: otherwise this stays empty and the next resume drops
  // the task as orphaned.
  if (owner) t.owner = owner->weak_from_this();
  const int id = t.id;
  if (advance(t)) tasks_.push_back(std::move(t));
  return id;
}

void TaskRunner::stop(int id) {
  for (auto& t : tasks_)
    if (t.id == id) t.finished = true;
}

void TaskRunner::stop_all(const Behaviour* owner) {
  for (auto& t : tasks_)
    if (t.owned && t.owner.lock().get() == owner) t.finished = true;
}

void TaskRunner::resume(float dt) {
  // Tasks started while resuming wait for the next frame.
  const std::size_t count = tasks_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (tasks_[i].finished) continue;
    if (tasks_[i].owned && tasks_[i].owner.expired()) { tasks_[i].finished = true; continue; }
    bool ready = false;
    switch (tasks_[i].wait.kind()) {
      case Wait::Kind::frame: ready = true; break;
      case Wait::Kind::seconds:
        // With 0.5 s and dt 0.2 the wait goes 0.3, 0.1, -0.1 and ends on the third call; the
        // overshoot is not carried into the next wait.
        tasks_[i].wait.seconds_ -= dt;
        ready = tasks_[i].wait.seconds_ <= 0;
        break;
      case Wait::Kind::until: ready = !tasks_[i].wait.until_ || tasks_[i].wait.until_(); break;
      case Wait::Kind::done: break;
    }
    if (!ready) continue;
    // The step may start new tasks (and so move the vector): work on a moved-out copy.
    Task t = std::move(tasks_[i]);
    // The slot keeps its id after the move, so a stop(id) made during the step lands here and is
    // read back before the slot is overwritten.
    tasks_[i].finished = false;
    advance(t);
    const bool stopped_meanwhile = tasks_[i].finished;
    tasks_[i] = std::move(t);
    if (stopped_meanwhile) tasks_[i].finished = true;
  }
  tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return t.finished; }), tasks_.end());
}

std::size_t TaskRunner::running() const {
  return std::size_t(std::count_if(tasks_.begin(), tasks_.end(), [](const Task& t) { return !t.finished; }));
}

float TaskRunner::seconds_until_due() const {
  float soonest = std::numeric_limits<float>::infinity();
  for (const auto& t : tasks_) {
    if (t.finished) continue;
    if (t.wait.kind() != Wait::Kind::seconds) return 0;
    soonest = std::min(soonest, std::max(t.wait.seconds_left(), 0.0f));
  }
  return soonest;
}

}  // namespace engine
