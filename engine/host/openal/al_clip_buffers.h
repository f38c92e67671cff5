#pragma once
// One AL buffer per clip, made on first use and deleted once nothing plays the clip any more.
#include <AL/al.h>

#include <map>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

class AlClipBuffers {
 public:
  AlClipBuffers() = default;
  AlClipBuffers(const AlClipBuffers&) = delete;
  AlClipBuffers& operator=(const AlClipBuffers&) = delete;

  // The clip's buffer, or 0 when AL refused it (logged).
  ALuint buffer_for(const AudioClipPtr& clip);
  // Deletes the buffers of clips held by nobody else; sources must have let go of them first.
  void release_unused();
  // Deletes every buffer; the context must still be current.
  void release_all();

 private:
  struct Entry {
    AudioClipPtr clip;  // keeps the key's address from being reused
    ALuint buffer = 0;
  };
  std::map<const AudioClip*, Entry> entries_;
};

}  // namespace engine
