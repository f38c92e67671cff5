#pragma once
// Reading the colour of a swatch picture under the pointer. A panel shows the part `rect` of its
// picture (left, bottom, right, top in texture coordinates); a point (u, v) across the panel, each
// 0..1, stands over the texel at rect's left + u x its width and bottom + v x its height. Pictures
// of any size are read: the texel is worked out from the picture's real size and kept inside it.
#include <optional>

#include "engine/assets/texture_file.h"
#include "engine/math/vec.h"
#include "toolkit/atlas/atlas_rect.h"

namespace menus {

// The texel at (u, v) of the panel (cells: no blending). Nothing for a picture without pixels.
std::optional<engine::Color> swatch_texel(const engine::TextureData& picture, engine::Vec2 uv, const AtlasRect& rect);
// The picture blended between the four texels around (u, v) of the panel (a continuous field).
std::optional<engine::Color> swatch_blend(const engine::TextureData& picture, engine::Vec2 uv, const AtlasRect& rect);

}  // namespace menus
