/*
 * Holds the one back end that sound calls reach, silent until another is swapped in.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/null_audio_backend.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& installed() {
  // Made on first use and never null afterwards, so audio_output can dereference it unchecked.
  static std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
  return backend;
}

}  // namespace

AudioBackend& audio_output() { return *installed(); }

std::unique_ptr<AudioBackend> set_audio_output(std::unique_ptr<AudioBackend> backend) {
  if (!backend) backend = std::make_unique<NullAudioBackend>();
  installed().swap(backend);
  // After the swap this is the previous back end, now owned by the caller.
  return backend;
}

void play_at(AudioClipPtr clip, Vec3 position, float volume) {
  if (!clip) return;
  audio_output().play_once({std::move(clip), position, volume, audible_gain(volume)});
}

}  // namespace engine
