#pragma once
// The sound output of the running program. It is silent (a quiet NullAudioBackend) until the host
// installs its own at start-up, before the scene is built; AudioSources made before a change of
// output stay silent on the new one.
#include <memory>

#include "engine/audio/audio_backend.h"

namespace engine {

AudioBackend& audio_output();
// Installs `backend` as the output (nullptr: silence again) and returns the one it replaces.
std::unique_ptr<AudioBackend> set_audio_output(std::unique_ptr<AudioBackend> backend);

// Plays `clip` once at a world position; volume is a factor of the clip's loudness, heard at
// most at the clip's own (audible_gain). No clip plays nothing.
void play_at(AudioClipPtr clip, Vec3 position, float volume = 1);

}  // namespace engine
