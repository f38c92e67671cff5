#pragma once
// Resumable tasks: a step function the scene calls again whenever the wait it returned is over.
// A task keeps its own progress in what it captures (a step number, a counter):
//
//   int step = 0;
//   scene.start_task(this, [step]() mutable -> Wait {
//     if (step++ == 0) return Wait::seconds(0.5f);
//     do_it();
//     return Wait::done();
//   });
#include <functional>

namespace engine {

class Wait {
 public:
  enum class Kind { done, frame, seconds, until };
  static Wait done() { return Wait(Kind::done); }
  static Wait frame() { return Wait(Kind::frame); }
  static Wait seconds(float s) { Wait w(Kind::seconds); w.seconds_ = s; return w; }
  static Wait until(std::function<bool()> condition) { Wait w(Kind::until); w.until_ = std::move(condition); return w; }

  Kind kind() const { return kind_; }
  float seconds_left() const { return seconds_; }

 private:
  friend class TaskRunner;
  explicit Wait(Kind k) : kind_(k) {}
  Kind kind_;
  float seconds_ = 0;
  std::function<bool()> until_;
};

using TaskStep = std::function<Wait()>;

}  // namespace engine
