/*
 * Holds one process-wide count, starting at 1, that each mark raises.
 */
#include "engine/render/change_counter.h"

namespace engine {
namespace {
std::uint64_t counter = 1;
}
std::uint64_t visual_version() { return counter; }
void mark_visual_change() { ++counter; }
}  // namespace engine
