/*
 * Reads the television flag from the engine's device on each call.
 */
#include "play_ui/is_tv.h"

#include "engine/core/device.h"

namespace l {
bool isTV() { return engine::device().tv; }
}  // namespace l
