#pragma once
// Text shown as a mesh: one quad per visible glyph from a font's atlas, laid out in lines.
//
// At size 1 the lines are `text_line_height` units apart. The anchor says which point of the text
// block sits at the origin; a line's vertical middle is the middle of its capital letters, so a
// centred "5" sits centred on a dot. Lines break at "\n" and are aligned inside the block.
#include <string>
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

// A text and the mesh that shows it, rebuilt only when the text or its look change. A new colour
// rewrites only the vertex colours, so fades stay cheap.
class TextMesh {
 public:
  TextMesh(FontPtr font, std::string text = {}, TextStyle style = {});

  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }
  const FontPtr& font() const { return font_; }
  const MeshPtr& mesh() const { return mesh_; }

  void set_text(std::string text);
  void set_style(const TextStyle& style);
  void set_color(Color color);

 private:
  void rebuild();
  FontPtr font_;
  std::string text_;
  TextStyle style_;
  MeshPtr mesh_;
};

}  // namespace engine
