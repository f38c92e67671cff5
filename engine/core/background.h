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

template <class Result>
class Background {
 public:
  Background() = default;
  template <class Work>
  explicit Background(Work work)
      : inline_(background_inline()),
        future_(std::async(inline_ ? std::launch::deferred : std::launch::async, std::move(work))) {}

  // True once the result can be taken without waiting (inline work always can: it runs then).
  bool ready() const {
    if (!future_.valid()) return false;
    return inline_ || future_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  // The result, waiting for it if need be; once.
  Result take() { return future_.get(); }

 private:
  bool inline_ = true;
  std::future<Result> future_;
};

template <class Work>
Background(Work) -> Background<std::invoke_result_t<Work>>;

}  // namespace engine
