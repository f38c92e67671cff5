/*
 * Holds the program's one device description, built on the first call.
 */
#include "engine/core/device.h"

namespace engine {
Device& device() {
  static Device d;
  return d;
}
}  // namespace engine
