/*
 * Holds back the music bundle until a live page loader exists or the wait runs out, then leaves
 * loading to load_bundle(), which leads to post_load() and the audio source.
 */
#include "shell/music_loader.h"

#include "engine/core/time.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "puzzle/page_loader.h"
#include "engine/scene/object.h"
#include "shell/appg.h"

namespace {
constexpr float initial_music_volume = 0.26f;
// Longest the music waits for the first page (a page that cannot be shown must not keep it silent).
constexpr float longest_wait_seconds = 2;
}  // namespace

void MusicLoader::start() {
  auto self = handle<MusicLoader>();
  float waited = 0;
  object().scene().start_task(this, [self, waited]() mutable -> engine::Wait {
    // Looked up again each frame, since the loader may be gone while the task waits.
    MusicLoader* loader = self.get();
    if (!loader) return engine::Wait::done();
    PageLoader* page = appg::page.get();
    const bool page_shown = page && !page->destroyed();
    if (!page_shown && waited < longest_wait_seconds) {
      // Unscaled time keeps the limit in real seconds even if game time is slowed or stopped.
      waited += engine::time().unscaled_delta_time;
      return engine::Wait::frame();
    }
    loader->load_bundle();
    return engine::Wait::done();
  });
}

void MusicLoader::post_load() {
  // A repeated request for the held bundle comes here again, so the source is reused.
  if (!audio_source) audio_source = &object().add<engine::AudioSource>();
  audio_source->set_loop(true);
  audio_source->set_volume(initial_music_volume);
  audio_source->set_clip(engine::sound_from_entry(asset("music")));
  if (appg::cfg) appg::cfg->play_music(false);
}
