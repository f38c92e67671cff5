#include "shell/music_loader.h"

#include "engine/resources/resources.h"
#include "engine/scene/object.h"
#include "shell/appg.h"

namespace {
constexpr float initial_music_volume = 0.26f;
}

void MusicLoader::post_load() {
  if (!audio_source) audio_source = &object().add<engine::AudioSource>();
  audio_source->set_loop(true);
  audio_source->set_volume(initial_music_volume);
  audio_source->set_clip(engine::sound_from_entry(asset("music")));
  if (appg::cfg) appg::cfg->play_music(false);
}
