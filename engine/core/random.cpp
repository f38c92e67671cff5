/*
 * Holds the program's one random generator, built on the first call.
 */
#include "engine/core/random.h"

namespace engine {
Random& random() {
  static Random r;
  return r;
}
}  // namespace engine
