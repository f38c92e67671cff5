#pragma once
// What a renderer draws a mesh with: a main texture, a colour, an order and a look.
#include <memory>
#include <string>

#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace engine {

// How a material's pixels are computed. Every kind multiplies by the vertex colour, alpha included.
enum class ShaderKind {
  textured,      // texture x vertex colour x material colour
  vertex_color,  // vertex colour x material colour (no texture)
  alpha_mask,    // A8 texture as coverage: material colour x vertex colour, alpha x texture (lines)
  distance_field,  // A8 signed-distance texture: like alpha_mask, edges crisp at any size (text)
};

// Sorting layers, drawn in this order; "Cursor" is above everything.
enum class SortingLayer { normal = 0, cursor = 1 };

struct Material {
  std::string name;
  TexturePtr texture;
  Color color;
  int queue = 3000;  // render queue: lower first
  SortingLayer layer = SortingLayer::normal;
  ShaderKind shader = ShaderKind::textured;
  std::uint64_t version = 1;

  void changed();
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
