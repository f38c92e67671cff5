/*
 * Holds the program's one frame clock, built on the first call.
 */
#include "engine/core/time.h"

namespace engine {
Time& time() {
  static Time t;
  return t;
}
}  // namespace engine
