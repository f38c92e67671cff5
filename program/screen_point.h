#pragma once
// Where a scene object is on the screen, for scripts and test hooks that point at it by name.
#include <optional>
#include <string>

#include "engine/math/vec.h"

namespace engine { class Scene; }

namespace program {

// The screen pixel (origin bottom left) over the centre of the index-th object (from 1) named by
// `path`: slash-separated names from the application object ("level/5"), or a single name found
// anywhere in the scene ("color3"). The centre is that of what can be hit (or seen), else the
// object's origin. Nothing when there is no such object or no camera.
std::optional<engine::Vec2> screen_point_of(engine::Scene& scene, const std::string& path, int index, int width,
                                            int height);

}  // namespace program
