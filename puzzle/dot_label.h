#pragma once
// The text of a dot: its label drawn in the game font, and its fade while the joined dot goes.
#include <string>

#include "engine/render/text_mesh.h"

namespace engine { class Object; }

namespace puzzle {

void add_label_text(engine::Object& label, const std::string& text, const engine::TextStyle& style);
// The label's own material colour: white at `alpha`.
void fade_label(engine::Object& label, float alpha);
// Lets the scene dump show texts as {"text": {"value": ..., "color": [...]}} (once per process).
void describe_texts_in_dumps();

}  // namespace puzzle
