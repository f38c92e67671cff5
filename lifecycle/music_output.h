#pragma once
// The music player as the device preferences see it: the audio source of the object "music".
#include "storage/game_hooks.h"

namespace engine { class AudioSource; }

namespace lifecycle {

class MusicOutputOf : public MusicOutput {
 public:
  explicit MusicOutputOf(engine::AudioSource& source) : source_(source) {}
  bool playing() const override;
  void pause() override;
  void play() override;
  void set_volume(float volume) override;

 private:
  engine::AudioSource& source_;
};

// The audio source of the scene object "music", or null.
MusicOutput* current_music();

}  // namespace lifecycle
