#pragma once
// One counter that every visible change raises (transforms, materials, meshes, texts, particles, the
// camera, the window size). The host presents a frame only when it moved since the last one.
#include <cstdint>

namespace engine {

std::uint64_t visual_version();
void mark_visual_change();

}  // namespace engine
