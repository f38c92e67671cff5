/*
 * Holds the one set of hooks, built with harmless defaults on the first call.
 */
#include "storage/game_hooks.h"

#include "engine/core/device.h"

StorageHooks& storage_hooks() {
  static StorageHooks hooks{
      [] { return static_cast<MusicOutput*>(nullptr); },
      [] { return engine::device().tv; },
      [] {},
      [] { return 0.0f; },
      [] { return -1; },
  };
  return hooks;
}
