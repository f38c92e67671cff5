#pragma once
// Work that may run beside the frames: a long decode whose result is picked up when it is ready.
// The work must touch nothing the frames touch (it gets its inputs by value and returns its
// result); logging is safe.
// Runs that must repeat frame for frame (headless, scripted) and builds without threads (the
// browser) do the work inline instead: it runs when its result is first asked for.
#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

namespace engine {

// Whether background work runs inline; set once at start-up.
void set_background_inline(bool inline_work);
bool background_inline();

// How many results of work running beside the frames are not yet taken: the frame loop keeps
// stepping while any is, since a frame picks each up when it is ready.
int background_work_in_flight();

// Counts one piece of work in flight for as long as it lives; moves with its work.
class InFlight {
 public:
  InFlight() = default;
  explicit InFlight(bool counted);
  InFlight(InFlight&& other) noexcept : counted_(other.counted_) { other.counted_ = false; }
  InFlight& operator=(InFlight&& other) noexcept;
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;
  ~InFlight() { end(); }
  void end();

 private:
  bool counted_ = false;
};

template <class Result>
class Background {
 public:
  Background() = default;
  template <class Work>
  explicit Background(Work work)
      : inline_(background_inline()),
        future_(std::async(inline_ ? std::launch::deferred : std::launch::async, std::move(work))),
        in_flight_(!inline_) {}

  // True once the result can be taken without waiting (inline work always can: it runs then).
  bool ready() const {
    if (!future_.valid()) return false;
    return inline_ || future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  // The result, waiting for it if need be; once.
  Result take() {
    in_flight_.end();
    return future_.get();
  }

 private:
  bool inline_ = true;
  std::future<Result> future_;
  InFlight in_flight_;
};

template <class Work>
Background(Work) -> Background<std::invoke_result_t<Work>>;

}  // namespace engine
