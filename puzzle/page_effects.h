#pragma once
// The little bursts of the page: sparks from a joined dot (one row of the particle sheet per dot
// colour) and a splash of paint where a region is painted. Each burst is a scene object under the
// page that removes itself when its sparks have faded.
#include "engine/math/vec.h"

namespace engine { class Object; }

namespace puzzle {

inline constexpr const char* dot_effect_name = "dot-effect";
inline constexpr const char* element_effect_name = "element-effect";

// At `local_position` under `level`; `row` 0..3 is the dot colour, -1 a random row.
void dot_burst(engine::Object& level, engine::Vec3 local_position, int row);
// At `world_position`, each spark a random colour between `from` and `to`.
void paint_splash(engine::Object& level, engine::Vec3 world_position, engine::Color from, engine::Color to);

}  // namespace puzzle
