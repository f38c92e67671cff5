/*
 * Maps each clip's address to its AL buffer: buffer_for() uploads the samples on first request and
 * returns the stored name afterwards, until release_unused() or release_all() drops the entry.
 */
#include "engine/host/openal/al_clip_buffers.h"

#include "engine/core/log.h"
#include "engine/host/openal/al_library.h"

namespace engine {
namespace {

void delete_buffer(ALuint buffer) {
  if (buffer != 0) al().alDeleteBuffers(1, &buffer);
}

}  // namespace

void AlClipBuffers::release_all() {
  for (auto& [key, entry] : entries_) delete_buffer(entry.buffer);
  entries_.clear();
}

ALuint AlClipBuffers::buffer_for(const AudioClipPtr& clip) {
  auto it = entries_.find(clip.get());
  if (it != entries_.end()) return it->second.buffer;
  // Clears an older error, so that it is not blamed on this clip.
  al().alGetError();
  ALuint buffer = 0;
  al().alGenBuffers(1, &buffer);
  const ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  const auto bytes = ALsizei(clip->samples.size() * sizeof(clip->samples[0]));
  if (al().alGetError() == AL_NO_ERROR) al().alBufferData(buffer, format, clip->samples.data(), bytes, clip->sample_rate);
  if (const ALenum error = al().alGetError(); error != AL_NO_ERROR) {
    log_line("OpenAL cannot hold sound " + clip->name + " (error " + std::to_string(error) + ")");
    delete_buffer(buffer);
    buffer = 0;
  }
  // A refused clip is entered with 0 too, so it is not uploaded again while its entry lasts.
  entries_.emplace(clip.get(), Entry{clip, buffer});
  return buffer;
}

void AlClipBuffers::release_unused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The entry holds one reference itself, so a count of 1 means no other holder.
    if (it->second.clip.use_count() > 1) {
      ++it;
      continue;
    }
    delete_buffer(it->second.buffer);
    it = entries_.erase(it);
  }
}

}  // namespace engine
