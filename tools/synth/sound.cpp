/*
 * Renders a recipe, normalises the samples for its level, then picks the file format by that
 * level.
 */
#include "tools/synth/sound.h"

#include "tools/synth/encoders.h"
#include "tools/synth/loudness.h"
#include "tools/synth/render.h"

namespace synth {

Sound synthesize(const Recipe& recipe) {
  std::vector<double> samples = render(recipe);
  Sound sound;
  sound.level = recipe.level;
  normalise(samples, recipe.level, sound.warning);
  // Samples stay double until normalised and are narrowed to float only here.
  sound.samples.assign(samples.begin(), samples.end());
  return sound;
}

std::vector<std::uint8_t> encode_for_game(const Sound& sound) {
  if (sound.level == Level::effect) return encode_wav(sound.samples);
  return encode_ogg(sound.samples, level_target(sound.level).vorbis_quality);
}

}  // namespace synth
