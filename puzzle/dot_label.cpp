/*
 * Draws a dot's text in the game font and fades it through the label's material.
 */
#include "puzzle/dot_label.h"

#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/scene/object.h"
#include "shared_state/app_cache.h"

namespace puzzle {

void add_label_text(engine::Object& label, const std::string& text, const engine::TextStyle& style) {
  if (app_cache::fnt_game.glyphs) engine::Text::add_to(label, app_cache::fnt_game.glyphs, app_cache::fnt_game.material, text, style);
}

// A label with no renderer or material is left as it is, so a dot without text can still go.
void fade_label(engine::Object& label, float alpha) {
  auto* r = label.get<engine::MeshRenderer>();
  if (!r || !r->material) return;
  engine::Material& m = r->own_material();
  m.color = {1, 1, 1, alpha};
  m.changed();
}

}  // namespace puzzle
