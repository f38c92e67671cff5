#pragma once
// Particle settings as text, for effect templates: one setting a line, `#` starts a comment.
//   duration S        looping 0|1        burst N        rate N        max N
//   shape sphere|cone|circle             radius R       spread DEGREES
//   lifetime MIN MAX  speed MIN MAX      size MIN MAX   rotation MIN MAX
//   color R G B A [R G B A]              (start colour; with two, a random mix of them)
//   gravity X Y Z     end_size F         end_color R G B A
//   sheet ROWS COLUMNS                   row N (-1: a random row for each particle)
// Unknown or malformed lines are reported and skipped; the other settings still apply.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/particles.h"

namespace engine {

struct ParticleSource {
  ParticleSettings settings;
  std::vector<std::string> problems;
};

ParticleSource parse_particles(std::string_view text);

}  // namespace engine
