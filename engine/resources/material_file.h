#pragma once
// The game's material file (".mat"): plain text, one setting a line, `#` starts a comment.
//   shader textured | vertex_color | alpha_mask | distance_field
//   texture <built-in texture path>
//   color R G B A          (0..1)
//   queue N                (render queue)
//   layer normal | cursor  (sorting layer)
// Unknown or malformed lines are reported and skipped; the rest of the material still loads.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"

namespace engine {

struct MaterialSource {
  Material material;        // texture not resolved yet
  std::string texture_path; // empty: no texture
  std::vector<std::string> problems;
};

MaterialSource parse_material(std::string_view text, std::string name);

}  // namespace engine
