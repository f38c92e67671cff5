#pragma once
// Plays a recipe: every part's notes, the parts' filters, the reverb and the master low-pass.
// A loop comes out exactly loop_beats long with its tail (releases, reverb) wrapped into its start,
// so that playing it over and over sounds as if it had been played for ever; a one-shot sound is
// cut where it has faded 60 dB below its peak, ends on a short fade to exactly zero and begins
// after 3 ms of silence, which keeps the Ogg file's first samples silent too.
#include <vector>

#include "tools/synth/recipe.h"

namespace synth {

std::vector<double> render(const Recipe& recipe);

}  // namespace synth
