#pragma once
// Loads the music bundle "music.bndl" and gives the object "music" its looping audio source.
#include "engine/audio/audio_source.h"
#include "shell/bundle_loader.h"

class MusicLoader : public BundleLoader {
 public:
  engine::AudioSource* audio_source = nullptr;

  std::string name() override { return "music.bndl"; }
  // The music is read and decoded once the first page is on screen, so it never delays it.
  void start() override;
  void post_load() override;
  const char* type_name() const override { return "MusicLoader"; }
};
