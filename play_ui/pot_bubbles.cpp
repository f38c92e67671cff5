/*
 * Creates a pot's bubbles in its strip, places them at the jar's mouth and plays them in the pot's
 * colour. The caller keeps the pointer from add_bubbles, which may be null: play_bubbles accepts
 * that, while place_bubbles needs a real object.
 */
#include "play_ui/pot_bubbles.h"

#include <string>

#include "engine/math/mat4.h"
#include "engine/render/particle_effect.h"
#include "play_ui/pot_table.h"
#include "shared_state/gl.h"
#include "toolkit/builders/templates.h"

namespace play_ui {
namespace {
constexpr const char* bubble_template = "interface.pak/banka-effect";
}  // namespace

engine::Object* add_bubbles(engine::Object& strip, int number) {
  engine::Object* bubbles = l::addPre(strip, bubble_template);
  if (bubbles) bubbles->set_name("bubble" + std::to_string(number));
  return bubbles;
}

void place_bubbles(engine::Object& bubbles, const engine::Object& pot, int number) {
  // Rotating the rise by the pot's own rotation makes the offset follow the pot's lean; unrotated
  // it would be (0, 2.55, 0).
  const engine::Vec3 up = engine::Mat4::rotation_euler(pot.local_rotation()).transform_vector({0, bubble_rise, 0});
  bubbles.set_local_position(pot.local_position() + up);
  bubbles.set_local_rotation(on_left_strip(number) ? left_bubble_turn : right_bubble_turn);
}

void play_bubbles(engine::Object* bubbles, const engine::Color& color) {
  auto* effect = bubbles ? bubbles->get<engine::ParticleEffect>() : nullptr;
  if (!effect) return;
  effect->set_start_colors(color, gl::effect_base);
  effect->play();
}

}  // namespace play_ui
