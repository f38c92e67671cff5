#pragma once
// A text on a scene object: its renderer's own mesh shows the laid-out glyphs, rebuilt only when
// the text or its look change. A new colour rewrites only the vertex colours, so fades stay cheap.
#include <string>

#include "engine/render/font.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer;
class Object;

class Text : public Component {
 public:
  Text(FontPtr font, std::string value, TextStyle style) : font_(std::move(font)), value_(std::move(value)), style_(style) {}

  // Gives `object` a text drawn with `material` (usually the font's), adding a renderer when it
  // has none.
  static Text& add_to(Object& object, FontPtr font, MaterialPtr material, std::string value, TextStyle style = {});

  const std::string& value() const { return value_; }
  const TextStyle& style() const { return style_; }
  Color color() const { return style_.color; }
  const FontPtr& font() const { return font_; }

  void set_value(std::string value);
  void set_style(const TextStyle& style);
  void set_color(Color color);

 private:
  MeshRenderer* renderer() const;
  void rebuild();

  FontPtr font_;
  std::string value_;
  TextStyle style_;
};

}  // namespace engine
