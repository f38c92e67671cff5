#pragma once
#include "engine/math/vec.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 at(float t) const { return origin + direction * t; }
};

}  // namespace engine
