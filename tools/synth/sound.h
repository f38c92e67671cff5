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

// The game's file. Effects are short and play at a touch: 16-bit WAV, ready without decoding.
// The music is long and loads after the first page: Ogg Vorbis at the quality of its level.
std::vector<std::uint8_t> encode_for_game(const Sound& sound);

}  // namespace synth
