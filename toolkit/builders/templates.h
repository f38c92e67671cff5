#pragma once
// Object templates of the built-in resources: particle effects that play when made and remove
// themselves when their last particle is gone.
#include <string_view>

#include "engine/scene/object.h"

namespace l {

// An instance of the built-in template `name` under `parent`, at the parent's origin; null (and a
// log line) when there is no such template.
engine::Object* addPre(engine::Object& parent, std::string_view name);

}  // namespace l
