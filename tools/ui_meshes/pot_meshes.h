#pragma once
// The paint pot: a round white jar ("interface.pak/banka-white") and what its paint colour tints
// ("interface.pak/banka-color"): the paint filling the jar to the brim and a label band around its
// belly. The jar stands on its base at the origin with its axis along +y; the game turns it so
// that it is seen from the front (+z) and above, and the faces are ordered for that view.
#include "engine/assets/mesh_file.h"

namespace ui_meshes {

engine::MeshData pot_jar();    // "interface.pak/banka-white"
engine::MeshData pot_paint();  // "interface.pak/banka-color"

// The jar's size: radius of its belly and height of its rim.
inline constexpr float pot_radius = 0.9f;
inline constexpr float pot_height = 1.52f;

}  // namespace ui_meshes
