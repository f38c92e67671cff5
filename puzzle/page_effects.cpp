#include "puzzle/page_effects.h"

#include "engine/core/random.h"
#include "engine/render/particle_effect.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "toolkit/builders/destroy_particles.h"
#include "toolkit/builders/templates.h"

namespace puzzle {
namespace {

constexpr const char* dot_effect = "interface.pak/dot-effect";
constexpr const char* element_effect = "interface.pak/element-effect";
// Above what they burst from: the dots (and their labels), the regions.
constexpr int dot_effect_queue_offset = 3, element_effect_queue_offset = 1;
constexpr int sheet_rows = 4;  // one row of the particle sheet per dot colour

// One burst: played once it is placed and set up, gone when its particles are.
engine::ParticleEffect* make_effect(engine::Object& level, const char* name, int queue_offset) {
  engine::Object* o = l::addPre(level, name);
  if (!o) return nullptr;
  o->add<DestroyParticles>();
  if (auto* r = o->get<engine::MeshRenderer>(); r && r->material) {
    engine::Material& m = r->own_material();
    m.queue += queue_offset;
    m.changed();
  }
  return o->get<engine::ParticleEffect>();
}

}  // namespace

void dot_burst(engine::Object& level, engine::Vec3 local_position, int row) {
  engine::ParticleEffect* effect = make_effect(level, dot_effect, dot_effect_queue_offset);
  if (!effect) return;
  effect->object().set_local_position(local_position);
  effect->set_row(row >= 0 && row < sheet_rows ? row : engine::random().range(0, sheet_rows));
  effect->play();
}

void paint_splash(engine::Object& level, engine::Vec3 world_position, engine::Color from, engine::Color to) {
  engine::ParticleEffect* effect = make_effect(level, element_effect, element_effect_queue_offset);
  if (!effect) return;
  effect->object().set_world_position(world_position);
  effect->set_start_colors(from, to);
  effect->play();
}

}  // namespace puzzle
