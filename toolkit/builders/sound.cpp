#include "toolkit/builders/sound.h"

#include "engine/audio/audio_output.h"
#include "storage/share_config.h"

namespace l {
namespace {
// One-shot sounds sit just in front of the camera, so they are heard straight ahead.
constexpr engine::Vec3 sound_point{0, 0, -100};
const ShareConfig* levels = nullptr;
}  // namespace

void set_sound_levels(const ShareConfig* prefs) { levels = prefs; }

void play(const engine::AudioClipPtr& snd, float volume) {
  if (!snd) return;
  if (levels && levels->sound == ShareConfig::kLevelOff) return;
  const float factor = levels ? levels->level_sound() : 1.0f;
  engine::play_at(snd, sound_point, factor * volume);
}

}  // namespace l
