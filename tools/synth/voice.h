#pragma once
// One note of an instrument: its partials, noise, pitch slide, vibrato and envelope.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/synth/recipe.h"

namespace synth {

// How many samples the note sounds for, from its start to the end of its release or decay.
std::size_t note_samples(const Instrument& instrument, const Note& note, double seconds_per_beat);

// Adds the note into out, which must hold note_samples() samples from first_sample on.
// noise_seed makes the note's noise; the same seed gives the same noise.
void play_note(const Instrument& instrument, const Note& note, double seconds_per_beat, std::uint64_t noise_seed,
               std::size_t first_sample, std::vector<double>& out);

}  // namespace synth
