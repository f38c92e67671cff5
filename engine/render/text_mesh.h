#pragma once
// Text shown as a mesh: one quad per visible glyph from a font's atlas, laid out in lines.
//
// At size 1 the lines are `text_line_height` units apart. The anchor says which point of the text
// block sits at the origin; a line's vertical middle is the middle of its capital letters, so a
// centred "5" sits centred on a dot. Lines break at "\n" and are aligned inside the block.
#include <string_view>

#include "engine/render/font.h"
#include "engine/render/mesh.h"

namespace engine {

constexpr float text_line_height = 5.0f;

enum class TextAnchor {
  upper_left, upper_center, upper_right,
  middle_left, middle_center, middle_right,
  lower_left, lower_center, lower_right,
};
enum class TextAlignment { left, center, right };

struct TextStyle {
  TextAnchor anchor = TextAnchor::middle_center;
  TextAlignment alignment = TextAlignment::center;
  float size = 1;
  float line_spacing = 1;  // times the font's own spacing
  Color color;
};

// Replaces the mesh's contents with `text` (UTF-8) laid out in `font`, every vertex in
// `style.color`, quads in the plane z = 0 with the vertex order of a plane (bottom left, bottom
// right, top left, top right). Raises the mesh's version.
void layout_text(Font& font, std::string_view text, const TextStyle& style, Mesh& mesh);

}  // namespace engine
