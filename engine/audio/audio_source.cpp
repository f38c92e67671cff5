/*
 * Keeps a source's settings and forwards them whole to the current output, under an id of its own.
 * Each setter changes one field and calls apply; playing, pausing and stopping send only the id,
 * and whether it plays is asked of the output, not stored here.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"

namespace engine {
namespace {

VoiceId new_voice_id() {
  static VoiceId last = 0;
  return ++last;
}

}  // namespace

// Registers the voice at once, so the output knows the id before any setter runs.
AudioSource::AudioSource() : voice_(new_voice_id()) { apply(); }

AudioSource::~AudioSource() { audio_output().release_voice(voice_); }

void AudioSource::set_clip(AudioClipPtr clip) {
  settings_.clip = std::move(clip);
  apply();
}

void AudioSource::set_loop(bool loop) {
  settings_.loop = loop;
  apply();
}

void AudioSource::set_volume(float volume) {
  // The clamped value is what is kept: after set_volume(1.9), volume() gives 1.
  settings_.gain = audible_gain(volume);
  apply();
}

void AudioSource::set_position(std::optional<Vec3> position) {
  settings_.position = position;
  apply();
}

void AudioSource::play() { audio_output().play_voice(voice_); }
void AudioSource::pause() { audio_output().pause_voice(voice_); }
void AudioSource::stop() { audio_output().stop_voice(voice_); }
bool AudioSource::is_playing() const { return audio_output().voice_playing(voice_); }

void AudioSource::apply() { audio_output().set_voice(voice_, settings_); }

}  // namespace engine
