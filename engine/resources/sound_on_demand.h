#pragma once
// A sound of the resources named now and decoded when it is first played: filling a cache with
// sounds decodes none of them before the first picture, and a sound never played (sound off, a
// menu never opened) is never decoded. The decoded clip is the resources' own, shared by all.
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine {

class SoundOnDemand {
 public:
  SoundOnDemand() = default;
  explicit SoundOnDemand(std::string path) : path_(std::move(path)) {}

  // The clip, decoded on the first call; nothing for no name, a missing or a damaged sound (the
  // damage is logged once, by the resources).
  AudioClipPtr clip() const;
  operator AudioClipPtr() const { return clip(); }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace engine
