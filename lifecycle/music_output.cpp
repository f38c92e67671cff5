/*
 * Puts the audio source of the scene object "music" behind the MusicOutput interface, looking the
 * source up afresh on each request.
 */
#include "lifecycle/music_output.h"

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace lifecycle {

bool MusicOutputOf::playing() const { return source_.is_playing(); }
void MusicOutputOf::pause() { source_.pause(); }
void MusicOutputOf::play() { source_.play(); }
void MusicOutputOf::set_volume(float volume) { source_.set_volume(volume); }

MusicOutput* current_music() {
  static std::unique_ptr<MusicOutputOf> output;
  static const engine::AudioSource* wrapped = nullptr;
  engine::Scene* scene = engine::Scene::active();
  engine::Object* music = scene ? scene->find("music") : nullptr;
  engine::AudioSource* source = music ? music->get<engine::AudioSource>() : nullptr;
  // MusicLoader adds the source only once its clip is ready, so null is normal early on.
  if (!source) return nullptr;
  // The wrapper holds a reference, which cannot be reseated: another source needs a new wrapper.
  if (source != wrapped) {
    output = std::make_unique<MusicOutputOf>(*source);
    wrapped = source;
  }
  return output.get();
}

}  // namespace lifecycle
