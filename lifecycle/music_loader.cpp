#include "lifecycle/music_loader.h"

#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/object.h"
#include "lifecycle/appg.h"

namespace {
constexpr float initial_music_volume = 0.26f;
// The music comes once the first page has had the screen to itself for a moment (its dots grow in
// meanwhile), but never later than this after the start: a page that cannot be shown must not
// keep it silent.
constexpr float page_first_seconds = 0.5f;
constexpr float longest_wait_seconds = 2;
}  // namespace

void MusicLoader::start() {
  auto self = handle<MusicLoader>();
  float waited = 0, page_seconds = 0;
  object().scene().start_task(this, [self, waited, page_seconds]() mutable -> engine::Wait {
    MusicLoader* loader = self.get();
    if (!loader) return engine::Wait::done();
    if (!appg::page_pending) page_seconds += engine::time().unscaled_delta_time;
    waited += engine::time().unscaled_delta_time;
    if (page_seconds < page_first_seconds && waited < longest_wait_seconds) return engine::Wait::frame();
    loader->load_bundle();
    return engine::Wait::done();
  });
}

void MusicLoader::post_load() {
  if (!check_entries({{"music", Needed::sound}})) return;
  // The bundle stays held while its entry is checked; the clip keeps its own copy of the stream.
  decoding_ = engine::Background([held = bundle, entry = asset("music")] {
    return engine::sound_from_entry(entry, engine::SoundDecoding::streamed);
  });
  auto self = handle<MusicLoader>();
  object().scene().start_task(this, [self]() -> engine::Wait {
    MusicLoader* loader = self.get();
    if (!loader) return engine::Wait::done();
    if (!loader->decoding_.ready()) return engine::Wait::frame();
    loader->play(loader->decoding_.take());
    return engine::Wait::done();
  });
}

void MusicLoader::play(engine::AudioClipPtr clip) {
  if (!audio_source) audio_source = &object().add<engine::AudioSource>();
  audio_source->set_loop(true);
  audio_source->set_volume(initial_music_volume);
  audio_source->set_clip(std::move(clip));
  if (appg::cfg) appg::cfg->play_music(false);
}
