#pragma once
// The on-screen brush in three parts, flat shapes in the plane z = 0 with the tip of the bristles
// at the origin (the pointer's hot spot) and the handle rising to the upper right. The ferrule is
// drawn light grey, the handle and bristles white so that their materials tint them.
#include "engine/assets/mesh_file.h"

namespace ui_meshes {

engine::MeshData brush_ferrule();   // "interface.pak/kursor1"
engine::MeshData brush_handle();    // "interface.pak/kursor2"
engine::MeshData brush_bristles();  // "interface.pak/kist_vors_color"

// How far the brush leans to the right of straight up, in degrees, and its length from tip to end.
inline constexpr float brush_lean = 28;
inline constexpr float brush_length = 2.5f;

}  // namespace ui_meshes
