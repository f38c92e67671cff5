#include "engine/core/background.h"

namespace engine {
namespace {
#if defined(__EMSCRIPTEN__)
bool inline_work = true;  // no threads in this build
#else
bool inline_work = false;
#endif
}  // namespace

void set_background_inline(bool on) {
#if !defined(__EMSCRIPTEN__)
  inline_work = on;
#else
  (void)on;
#endif
}

bool background_inline() { return inline_work; }

}  // namespace engine
