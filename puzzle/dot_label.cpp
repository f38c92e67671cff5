#include "puzzle/dot_label.h"

#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/json/json_writer.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_dump.h"

namespace puzzle {
namespace {

constexpr int label_queue_offset = 2;  // above the dots' material

// The game font and its material, made once from the built-in font.
struct LabelFont {
  engine::FontPtr font;
  engine::MaterialPtr material;
};

const LabelFont& label_font() {
  static const LabelFont f = [] {
    LabelFont lf;
    const engine::Bundle::Entry* e = engine::resources().entry("fonts/Arial");
    if (!e || e->kind != engine::EntryKind::font) return lf;
    lf.font = engine::Font::load({e->data.begin(), e->data.end()}, e->name);
    if (!lf.font) return lf;
    lf.material = lf.font->make_material(e->name);
    lf.material->queue += label_queue_offset;
    return lf;
  }();
  return f;
}

}  // namespace

void add_label_text(engine::Object& label, const std::string& text, const engine::TextStyle& style) {
  const LabelFont& f = label_font();
  if (f.font) engine::Text::add_to(label, f.font, f.material, text, style);
}

void fade_label(engine::Object& label, float alpha) {
  auto* r = label.get<engine::MeshRenderer>();
  if (!r || !r->material) return;
  engine::Material& m = r->own_material();
  m.color = {1, 1, 1, alpha};
  m.changed();
}

void describe_texts_in_dumps() {
  static bool added = false;
  if (added) return;
  added = true;
  engine::add_object_describer([](const engine::Object& o, engine::JsonWriter& j) {
    const auto* t = o.get<engine::Text>();
    if (!t) return;
    const engine::Color c = t->color();
    j.key("text").begin_object().key("value").value(t->value());
    j.key("color").begin_array().value(double(c.r)).value(double(c.g)).value(double(c.b)).value(double(c.a)).end_array();
    j.end_object();
  });
}

}  // namespace puzzle
