#pragma once
// The particle effects of the page, from the built-in templates: the burst of a joined dot (the
// sheet row of its colour) and the splash of paint where a region is painted. Each removes itself
// when its particles are gone; without the template there is no effect.
#include "engine/math/vec.h"

namespace engine { class Object; }

namespace puzzle {

// At `local_position` under `level`; `row` 0..3 is the dot colour, -1 a random row.
void dot_burst(engine::Object& level, engine::Vec3 local_position, int row);
// At `world_position`, each particle a random mix of `from` and `to`.
void paint_splash(engine::Object& level, engine::Vec3 world_position, engine::Color from, engine::Color to);

}  // namespace puzzle
