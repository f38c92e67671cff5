/*
 * Ties a text component to the mesh that shows it. The MeshRenderer is looked up on the object at
 * each use rather than stored, so without one the setters still record the new value or style and
 * simply draw nothing.
 */
#include "engine/render/text.h"

#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace engine {

Text& Text::add_to(Object& object, FontPtr font, MaterialPtr material, std::string value, TextStyle style) {
  MeshRenderer* r = object.get<MeshRenderer>();
  if (!r) r = &object.add<MeshRenderer>();
  r->set_material(std::move(material));
  // The renderer must be on the object before this point, because rebuild() finds it through
  // renderer() and does nothing without one.
  Text& text = object.add<Text>(std::move(font), std::move(value), style);
  text.rebuild();
  return text;
}

void Text::set_value(std::string value) {
  if (value == value_) return;
  value_ = std::move(value);
  rebuild();
}

void Text::set_style(const TextStyle& style) {
  style_ = style;
  rebuild();
}

void Text::set_color(Color color) {
  if (color == style_.color) return;
  style_.color = color;
  MeshRenderer* r = renderer();
  if (!r) return;
  Mesh& mesh = r->own_mesh();
  mesh.colors.assign(mesh.positions.size(), color);
  mesh.changed();
}

MeshRenderer* Text::renderer() const { return object().get<MeshRenderer>(); }

void Text::rebuild() {
  MeshRenderer* r = renderer();
  if (r && font_) layout_text(*font_, value_, style_, r->own_mesh());
}

}  // namespace engine
