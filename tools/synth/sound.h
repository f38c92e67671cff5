#pragma once
// A recipe made into a finished sound: rendered, normalised to its level, ready to encode.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/synth/recipe.h"

namespace synth {

struct Sound {
  std::vector<float> samples;  // mono, sample_rate
  Level level = Level::effect;
  std::string warning;         // set when the sound could not reach its loudness
};

Sound synthesize(const Recipe& recipe);

// The game's file: Ogg Vorbis at the quality of the sound's level.
std::vector<std::uint8_t> encode_for_game(const Sound& sound);

}  // namespace synth
