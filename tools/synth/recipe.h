#pragma once
// A sound as the synthesizer sees it once its text recipe is read (docs/sound-recipes.md gives the
// text form). Times of notes are in beats; times of envelopes are in seconds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int sample_rate = 44100;

// Which loudness a sound is made to: every effect shares one, the music sits below it.
enum class Level { effect, music };

// One sine component of an instrument's tone.
struct Partial {
  double ratio = 1.0;      // times the note's pitch
  double amplitude = 1.0;
  double decay = 0.0;      // seconds to fall by 60 dB; 0 sounds until the note is released
};

struct Instrument {
  std::string name;
  std::vector<Partial> partials;
  double noise_amplitude = 0.0;  // white noise mixed into every note
  double noise_decay = 0.0;      // seconds for the noise to fall by 60 dB
  double unison_cents = 0.0;     // 0: one voice; else two voices this far above and below the pitch
  double attack = 0.0;           // seconds of fade-in
  double release = 0.0;          // seconds of fade-out after the note's length
  double glide_cents = 0.0;      // the pitch starts this far off and slides home
  double glide_time = 0.0;       // seconds the slide takes
  double vibrato_hz = 0.0;
  double vibrato_cents = 0.0;
  double lowpass_hz = 0.0;       // 0: no filter
  double highpass_hz = 0.0;      // 0: no filter
};

struct Note {
  double start = 0.0;      // beats
  double length = 0.0;     // beats until release
  double frequency = 0.0;  // Hz
  double velocity = 1.0;
};

// A line of notes that one instrument plays.
struct Part {
  std::string name;
  std::size_t instrument = 0;  // index into Recipe::instruments
  double volume = 1.0;
  std::vector<Note> notes;
};

struct Recipe {
  std::string name;
  Level level = Level::effect;
  double tempo = 60.0;      // beats a minute
  double loop_beats = 0.0;  // 0: a one-shot sound; else the length of a seamless loop
  std::uint64_t seed = 1;   // of all noise
  double lowpass_hz = 0.0;  // on the whole mix; 0: none
  double reverb_mix = 0.0;
  double reverb_time = 0.0;  // seconds for the reverb to fall by 60 dB
  std::vector<Instrument> instruments;
  std::vector<Part> parts;

  double seconds_per_beat() const { return 60.0 / tempo; }
};

}  // namespace synth
