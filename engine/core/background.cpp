#include "engine/core/background.h"

namespace engine {
namespace {
#if defined(__EMSCRIPTEN__)
bool inline_work = true;  // no threads in this build
#else
bool inline_work = false;
#endif
int in_flight = 0;  // only the frames' thread starts and takes work
}  // namespace

void set_background_inline(bool on) {
#if !defined(__EMSCRIPTEN__)
  inline_work = on;
#else
  (void)on;
#endif
}

bool background_inline() { return inline_work; }

int background_work_in_flight() { return in_flight; }

InFlight::InFlight(bool counted) : counted_(counted) {
  if (counted_) ++in_flight;
}

InFlight& InFlight::operator=(InFlight&& other) noexcept {
  if (this != &other) {
    end();
    counted_ = other.counted_;
    other.counted_ = false;
  }
  return *this;
}

void InFlight::end() {
  if (counted_) --in_flight;
  counted_ = false;
}

}  // namespace engine
