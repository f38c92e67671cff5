#include "play_ui/pot_bubbles.h"

#include <string>

#include "engine/render/particle_effect.h"
#include "play_ui/pot_table.h"
#include "shared_state/gl.h"
#include "toolkit/builders/templates.h"

namespace play_ui {
namespace {
constexpr const char* bubble_template = "interface.pak/banka-effect";
}  // namespace

engine::Handle<engine::Object> bubble_up(engine::Object* pot, int number, const engine::Color& color,
                                         const engine::Handle<engine::Object>& last) {
  engine::Object* strip = pot ? pot->parent() : nullptr;
  if (!strip) return {};
  engine::Object* bubbles = last.get();
  if (!bubbles) {
    bubbles = l::addPre(*strip, bubble_template);
    if (!bubbles) return {};
    bubbles->set_name("bubble" + std::to_string(number));
  }
  const engine::Vec3 up = engine::Mat4::rotation_euler(pot->local_rotation()).transform_vector({0, bubble_rise, 0});
  bubbles->set_local_position(pot->local_position() + up);
  bubbles->set_local_rotation(on_left_strip(number) ? left_bubble_turn : right_bubble_turn);
  if (auto* effect = bubbles->get<engine::ParticleEffect>()) {
    effect->system().clear();  // the template's own first burst, made before it was in place
    effect->set_start_colors(color, gl::effect_base);
    effect->play();
  }
  return bubbles->handle();
}

}  // namespace play_ui
