#include "tools/synth/voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "tools/synth/noise.h"

namespace synth {
namespace {

// An attack or release shorter than this would click.
constexpr double shortest_edge_seconds = 0.002;
// A decaying note has stopped once it is 80 dB down.
constexpr double silent_db = 80.0;
constexpr double decay_db = 60.0;  // "decay" times are given to -60 dB
// Partials above this are left out, so nothing folds back below the Nyquist frequency.
constexpr double highest_partial_hz = 18000.0;
// A pitch slide is 99% home after its glide time.
const double glide_settle = std::log(100.0);
const double ln_1000 = std::log(1000.0);

// Sine by table look-up with linear interpolation: error below -130 dB, and fast.
class SineTable {
 public:
  static constexpr std::size_t size = 4096;

  SineTable() {
    for (std::size_t i = 0; i <= size; ++i) table_[i] = std::sin(2.0 * std::numbers::pi * double(i) / size);
  }

  // phase in turns, [0, 1)
  double at(double phase) const {
    const double x = phase * size;
    const auto i = static_cast<std::size_t>(x);
    const double frac = x - double(i);
    return table_[i] + (table_[i + 1] - table_[i]) * frac;
  }

 private:
  std::array<double, size + 1> table_{};
};

const SineTable& sine() {
  static const SineTable table;
  return table;
}

double cents_to_ratio(double cents) { return std::exp2(cents / 1200.0); }

bool always_decays(const Instrument& instrument) {
  const bool partials_decay =
      std::all_of(instrument.partials.begin(), instrument.partials.end(), [](const Partial& p) { return p.decay > 0.0; });
  return partials_decay && (instrument.noise_amplitude == 0.0 || instrument.noise_decay > 0.0);
}

double longest_decay(const Instrument& instrument) {
  double longest = instrument.noise_amplitude > 0.0 ? instrument.noise_decay : 0.0;
  for (const auto& p : instrument.partials) longest = std::max(longest, p.decay);
  return longest;
}

// Per-sample factor that makes a level fall by 60 dB in decay_seconds (1 when it never decays).
double decay_step(double decay_seconds) {
  return decay_seconds > 0.0 ? std::exp(-ln_1000 / (decay_seconds * sample_rate)) : 1.0;
}

// The pitch ratio at every sample: the slide home plus vibrato; all 1 when neither is set.
std::vector<double> pitch_curve(const Instrument& instrument, std::size_t samples) {
  std::vector<double> ratio(samples, 1.0);
  if (instrument.glide_cents == 0.0 && instrument.vibrato_cents == 0.0) return ratio;
  for (std::size_t n = 0; n < samples; ++n) {
    const double t = double(n) / sample_rate;
    double cents = 0.0;
    if (instrument.glide_cents != 0.0) cents += instrument.glide_cents * std::exp(-glide_settle * t / instrument.glide_time);
    if (instrument.vibrato_cents != 0.0)
      cents += instrument.vibrato_cents * std::sin(2.0 * std::numbers::pi * instrument.vibrato_hz * t);
    ratio[n] = cents_to_ratio(cents);
  }
  return ratio;
}

// Raised-cosine fade in over the attack, and out over the release after the note's length.
double envelope(double t, double attack, double gate, double release) {
  double level = 1.0;
  if (t < attack) level *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
  if (t > gate) level *= t >= gate + release ? 0.0 : 0.5 + 0.5 * std::cos(std::numbers::pi * (t - gate) / release);
  return level;
}

}  // namespace

std::size_t note_samples(const Instrument& instrument, const Note& note, double seconds_per_beat) {
  double seconds = note.length * seconds_per_beat + std::max(instrument.release, shortest_edge_seconds);
  if (always_decays(instrument)) seconds = std::min(seconds, longest_decay(instrument) * silent_db / decay_db);
  return static_cast<std::size_t>(std::ceil(seconds * sample_rate));
}

void play_note(const Instrument& instrument, const Note& note, double seconds_per_beat, std::uint64_t noise_seed,
               std::size_t first_sample, std::vector<double>& out) {
  const std::size_t samples = note_samples(instrument, note, seconds_per_beat);
  const std::vector<double> pitch = pitch_curve(instrument, samples);
  const double highest_pitch = cents_to_ratio(std::max(0.0, instrument.glide_cents) + instrument.vibrato_cents +
                                              instrument.unison_cents);
  const std::vector<double> detunes = instrument.unison_cents > 0.0
                                          ? std::vector<double>{cents_to_ratio(-instrument.unison_cents),
                                                                cents_to_ratio(instrument.unison_cents)}
                                          : std::vector<double>{1.0};
  const double voice_gain = 1.0 / std::sqrt(double(detunes.size()));

  std::vector<double> tone(samples, 0.0);
  for (const auto& partial : instrument.partials) {
    const double hz = note.frequency * partial.ratio;
    if (hz * highest_pitch > highest_partial_hz) continue;
    const double step = decay_step(partial.decay);
    for (const double detune : detunes) {
      const double increment = hz * detune / sample_rate;
      double phase = 0.0;
      double level = partial.amplitude * voice_gain;
      for (std::size_t n = 0; n < samples; ++n) {
        tone[n] += level * sine().at(phase);
        phase += increment * pitch[n];
        if (phase >= 1.0) phase -= 1.0;
        level *= step;
      }
    }
  }
  if (instrument.noise_amplitude > 0.0) {
    Noise noise(noise_seed);
    const double step = decay_step(instrument.noise_decay);
    double level = instrument.noise_amplitude;
    for (std::size_t n = 0; n < samples; ++n) {
      tone[n] += level * noise.sample();
      level *= step;
    }
  }

  const double attack = std::max(instrument.attack, shortest_edge_seconds);
  const double release = std::max(instrument.release, shortest_edge_seconds);
  const double gate = note.length * seconds_per_beat;
  for (std::size_t n = 0; n < samples; ++n) {
    const double t = double(n) / sample_rate;
    out[first_sample + n] += note.velocity * envelope(t, attack, gate, release) * tone[n];
  }
}

}  // namespace synth
