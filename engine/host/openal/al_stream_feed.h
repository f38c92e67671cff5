#pragma once
// Plays a streamed clip on one AL source through a short queue of buffers, decoding the next
// stretch into each buffer the source has finished with. AL's own looping would loop the queue,
// so a looping clip is looped here, by starting the stream over when it runs out.
#include <AL/al.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/vorbis_stream.h"

namespace engine {

class AlStreamFeed {
 public:
  // The feed's buffers are made here; a stream that cannot be opened (logged) stays silent.
  explicit AlStreamFeed(AudioClipPtr clip);
  ~AlStreamFeed();  // the source must have let go of the buffers first (detach_from)
  AlStreamFeed(const AlStreamFeed&) = delete;
  AlStreamFeed& operator=(const AlStreamFeed&) = delete;

  // From the beginning: the queue refilled and the source started.
  void start(ALuint source);
  void pause(ALuint source);
  void resume(ALuint source);
  // Silent and back to the beginning, the source's queue emptied.
  void stop(ALuint source);
  // Once a frame: refills what the source has played, and restarts a source that ran dry because
  // the frames came late.
  void pump(ALuint source);
  void set_loop(bool loop) { loop_ = loop; }
  bool playing() const { return state_ == State::playing; }
  bool paused() const { return state_ == State::paused; }

 private:
  enum class State { stopped, playing, paused };
  // Decodes the next stretch into `buffer` and queues it; false when the stream has ended.
  bool refill(ALuint source, ALuint buffer);

  AudioClipPtr clip_;  // holds the bytes the stream decodes
  std::unique_ptr<VorbisStream> stream_;
  std::vector<ALuint> buffers_;
  std::vector<std::int16_t> samples_;  // one buffer's stretch
  State state_ = State::stopped;
  bool loop_ = false;
  bool ended_ = false;  // a clip that does not loop has been decoded to its end
};

}  // namespace engine
