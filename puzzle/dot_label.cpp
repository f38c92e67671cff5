#include "puzzle/dot_label.h"

#include "engine/render/font.h"
#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/resources/resources.h"
#include "engine/scene/object.h"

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

}  // namespace puzzle
