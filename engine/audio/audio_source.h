#pragma once
// A sound a scene object holds and controls: the music player is one. It plays through
// audio_output(). Volume is 0..1: anything above is heard at the clip's own loudness.
#include <memory>
#include <optional>

#include "engine/audio/audio_backend.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // A new clip stops the source.
  void set_clip(AudioClipPtr clip);
  const AudioClipPtr& clip() const { return settings_.clip; }
  void set_loop(bool loop);
  bool loop() const { return settings_.loop; }
  void set_volume(float volume);  // kept within 0..1
  float volume() const { return settings_.gain; }
  // None (the default): heard where the listener is, as music is; else placed in the world.
  void set_position(std::optional<Vec3> position);
  std::optional<Vec3> position() const { return settings_.position; }

  // Starts from the beginning, or resumes after pause(); a playing source starts again.
  void play();
  void pause();
  void stop();
  // False once a clip that does not loop has played to its end.
  bool is_playing() const;

  // Which voice of the output is this source's (for tests and dumps).
  VoiceId voice() const { return voice_; }

 private:
  void apply();

  VoiceId voice_;
  VoiceSettings settings_;
};

}  // namespace engine
