#pragma once
// The one table of operations every sound output fills in: the OpenAL one of the desktop and
// browser hosts, and the silent one of the headless host and the tests. Nothing above it knows
// which is running.
//
// A voice is the sound of one AudioSource: created on its first set_voice, gone after
// release_voice. Voice ids are never reused, so a back end simply ignores an id it does not know.
// Positions are the game's world coordinates (x right, y up, z away from the camera).
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/math/vec.h"

namespace engine {

using VoiceId = std::uint64_t;

// Volumes are factors of the clip's own loudness; what is heard is never louder than the clip.
constexpr float max_gain = 1.0f;
inline float audible_gain(float volume) {
  if (!(volume > 0)) return 0;  // also NaN
  return volume < max_gain ? volume : max_gain;
}

struct VoiceSettings {
  AudioClipPtr clip;  // none: the voice is silent
  float gain = 1;                         // 0..1
  bool loop = false;
  std::optional<Vec3> position;           // none: heard where the listener is (music)
};

// A fire-and-forget sound placed in the world.
struct OneShot {
  AudioClipPtr clip;
  Vec3 position;
  float volume = 1;  // as asked (the sound level can ask for 1.9)
  float gain = 1;    // what is played: audible_gain(volume)
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void play_once(const OneShot& sound) = 0;

  // A change of clip stops the voice; the other settings apply at once, playing or not.
  virtual void set_voice(VoiceId voice, const VoiceSettings& settings) = 0;
  // Starts from the beginning, resumes after pause_voice, restarts a voice that is playing.
  virtual void play_voice(VoiceId voice) = 0;
  virtual void pause_voice(VoiceId voice) = 0;
  virtual void stop_voice(VoiceId voice) = 0;  // back to the beginning
  // False once a voice that does not loop has played to its end.
  virtual bool voice_playing(VoiceId voice) const = 0;
  virtual void release_voice(VoiceId voice) = 0;

  // Where the ears are: the camera's world position.
  virtual void set_listener(Vec3 position) = 0;
  // Once a frame, with the real (unscaled) frame time: finished one-shots give back what they held.
  virtual void update(float seconds) = 0;
};

}  // namespace engine
