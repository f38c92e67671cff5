#pragma once
// Loads the music bundle "music.bndl" and gives the object "music" its looping audio source.
#include "engine/audio/audio_source.h"
#include "engine/core/background.h"
#include "shared_state/bundle_loader.h"

class MusicLoader : public BundleLoader {
 public:
  engine::AudioSource* audio_source = nullptr;

  std::string name() override { return "music.bndl"; }
  // The game plays on in silence until the music is there.
  engine::BundleWait waiting() const override { return engine::BundleWait::quietly; }
  // The music is read once the first page has been on screen a moment, and checked beside the
  // frames (decoding a minute of music takes tens of milliseconds), so it never delays the page
  // nor stutters its animation; it is then decoded a little at a time as it plays.
  void start() override;
  void post_load() override;
  const char* type_name() const override { return "MusicLoader"; }

 private:
  void play(engine::AudioClipPtr clip);
  engine::Background<engine::AudioClipPtr> decoding_;
};
