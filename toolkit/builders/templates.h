#pragma once
// Object templates of the built-in resources: particle effects, idle until they are played. One
// that is made for a single burst gets a DestroyParticles (toolkit/builders/destroy_particles.h)
// to take it away when its last particle is gone.
#include <string_view>

#include "engine/scene/object.h"

namespace l {

// An instance of the built-in template `name` under `parent`, at the parent's origin, its effect
// idle; null (and a log line) when there is no such template.
engine::Object* addPre(engine::Object& parent, std::string_view name);

}  // namespace l
