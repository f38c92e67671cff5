#include "tools/synth/render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/biquad.h"
#include "tools/synth/noise.h"
#include "tools/synth/reverb.h"
#include "tools/synth/voice.h"

namespace synth {
namespace {

constexpr double reverb_tail_margin = 1.2;  // render the reverb a little past its 60 dB decay
constexpr double one_shot_floor = 1e-3;     // -60 dB below the peak: where a one-shot sound ends
constexpr double fade_out_seconds = 0.01;
// Vorbis smears an onset back by up to half a short block (128 samples); this much silence in
// front of a one-shot keeps the decoded sound's very first samples silent.
constexpr std::size_t lead_in_samples = 128;

std::size_t to_samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * sample_rate)); }

std::vector<double> render_part(const Recipe& recipe, std::size_t part_index) {
  const Part& part = recipe.parts[part_index];
  const Instrument& instrument = recipe.instruments[part.instrument];
  const double spb = recipe.seconds_per_beat();
  std::vector<double> out;
  for (std::size_t n = 0; n < part.notes.size(); ++n) {
    const Note& note = part.notes[n];
    const std::size_t first = to_samples(note.start * spb);
    out.resize(std::max(out.size(), first + note_samples(instrument, note, spb)), 0.0);
    play_note(instrument, note, spb, Noise::seed_of(recipe.seed, part_index, n), first, out);
  }
  if (instrument.highpass_hz > 0.0) Biquad::highpass(instrument.highpass_hz, sample_rate).run(out);
  if (instrument.lowpass_hz > 0.0) Biquad::lowpass(instrument.lowpass_hz, sample_rate).run(out);
  return out;
}

void add_reverb(const Recipe& recipe, std::vector<double>& mix) {
  if (recipe.reverb_mix <= 0.0) return;
  mix.resize(mix.size() + to_samples(recipe.reverb_time * reverb_tail_margin), 0.0);
  const std::vector<double> wet = Reverb(recipe.reverb_time, sample_rate).wet(mix);
  for (std::size_t n = 0; n < mix.size(); ++n) mix[n] += recipe.reverb_mix * wet[n];
}

// Everything past the loop's end is what would ring into the next time round: add it to the start.
void wrap_loop(const Recipe& recipe, std::vector<double>& mix) {
  const std::size_t length = to_samples(recipe.loop_beats * recipe.seconds_per_beat());
  std::vector<double> loop(length, 0.0);
  for (std::size_t n = 0; n < mix.size(); ++n) loop[n % length] += mix[n];
  mix = std::move(loop);
}

void trim_one_shot(std::vector<double>& mix) {
  double peak = 0.0;
  for (const double s : mix) peak = std::max(peak, std::abs(s));
  std::size_t end = mix.size();
  while (end > 0 && std::abs(mix[end - 1]) <= peak * one_shot_floor) --end;
  end = std::min(mix.size(), end + to_samples(fade_out_seconds));
  mix.resize(end);
  const std::size_t fade = std::min(end, to_samples(fade_out_seconds));
  for (std::size_t i = 0; i < fade; ++i) {
    const double t = double(i + 1) / double(fade);  // reaches 1 at the last sample
    mix[end - fade + i] *= 0.5 + 0.5 * std::cos(std::numbers::pi * t);
  }
  mix.insert(mix.begin(), lead_in_samples, 0.0);
}

}  // namespace

std::vector<double> render(const Recipe& recipe) {
  std::vector<double> mix;
  for (std::size_t p = 0; p < recipe.parts.size(); ++p) {
    const std::vector<double> part = render_part(recipe, p);
    mix.resize(std::max(mix.size(), part.size()), 0.0);
    for (std::size_t n = 0; n < part.size(); ++n) mix[n] += recipe.parts[p].volume * part[n];
  }
  add_reverb(recipe, mix);
  if (recipe.lowpass_hz > 0.0) Biquad::lowpass(recipe.lowpass_hz, sample_rate).run(mix);
  if (recipe.loop_beats > 0.0) {
    wrap_loop(recipe, mix);
  } else {
    trim_one_shot(mix);
  }
  return mix;
}

}  // namespace synth
