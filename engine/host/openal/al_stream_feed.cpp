#include "engine/host/openal/al_stream_feed.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/host/openal/al_library.h"

namespace engine {
namespace {

// About 0.09 s each at 44.1 kHz, decoded in a tenth of a millisecond. The queue holds two seconds:
// the loop may wait a quarter of a second for an event, and the slowest frame (a finished page
// kept at print size) is well under that, so the music never runs dry.
constexpr std::size_t frames_per_buffer = 4096;
constexpr double queued_seconds = 2;

ALsizei buffers_for(int sample_rate) {
  return ALsizei(std::ceil(queued_seconds * sample_rate / double(frames_per_buffer)));
}

ALint source_int(ALuint source, ALenum what) {
  ALint value = 0;
  al().alGetSourcei(source, what, &value);
  return value;
}

}  // namespace

AlStreamFeed::AlStreamFeed(AudioClipPtr clip) : clip_(std::move(clip)) {
  std::string error;
  if (clip_ && clip_->encoded) stream_ = VorbisStream::open(*clip_->encoded, &error);
  if (!stream_) {
    log_line("Cannot play sound " + (clip_ ? clip_->name : std::string("(none)")) + ": " + error);
    return;
  }
  al().alGetError();
  buffers_.resize(std::size_t(buffers_for(stream_->sample_rate())));
  al().alGenBuffers(ALsizei(buffers_.size()), buffers_.data());
  if (const ALenum e = al().alGetError(); e != AL_NO_ERROR) {
    log_line("OpenAL has no buffers for sound " + clip_->name + " (error " + std::to_string(e) + ")");
    buffers_.clear();
    stream_.reset();
    return;
  }
  samples_.resize(frames_per_buffer * std::size_t(stream_->channels()));
}

AlStreamFeed::~AlStreamFeed() {
  if (!buffers_.empty()) al().alDeleteBuffers(ALsizei(buffers_.size()), buffers_.data());
}

bool AlStreamFeed::refill(ALuint source, ALuint buffer) {
  if (ended_) return false;
  std::size_t frames = stream_->read(samples_.data(), frames_per_buffer);
  // A looping clip runs on from its first frame in the same buffer, so the loop point has no gap.
  while (loop_ && frames < frames_per_buffer) {
    stream_->rewind();
    const std::size_t more = stream_->read(samples_.data() + frames * std::size_t(stream_->channels()), frames_per_buffer - frames);
    if (more == 0) break;  // a stream that decodes to nothing cannot loop
    frames += more;
  }
  if (frames < frames_per_buffer) ended_ = true;
  if (frames == 0) return false;
  const ALenum format = stream_->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  const auto bytes = ALsizei(frames * std::size_t(stream_->channels()) * sizeof(std::int16_t));
  al().alBufferData(buffer, format, samples_.data(), bytes, stream_->sample_rate());
  al().alSourceQueueBuffers(source, 1, &buffer);
  return true;
}

void AlStreamFeed::start(ALuint source) {
  stop(source);
  if (!stream_) return;
  for (ALuint buffer : buffers_) {
    if (!refill(source, buffer)) break;
  }
  state_ = State::playing;
  al().alSourcePlay(source);
}

void AlStreamFeed::pause(ALuint source) {
  if (state_ != State::playing) return;
  al().alSourcePause(source);
  state_ = State::paused;
}

void AlStreamFeed::resume(ALuint source) {
  if (state_ != State::paused) return;
  al().alSourcePlay(source);
  state_ = State::playing;
}

void AlStreamFeed::stop(ALuint source) {
  al().alSourceStop(source);
  al().alSourcei(source, AL_BUFFER, 0);  // a stopped source lets go of its whole queue
  if (stream_) stream_->rewind();
  ended_ = false;
  state_ = State::stopped;
}

void AlStreamFeed::pump(ALuint source) {
  if (state_ != State::playing) return;
  for (ALint done = source_int(source, AL_BUFFERS_PROCESSED); done > 0; --done) {
    ALuint buffer = 0;
    al().alSourceUnqueueBuffers(source, 1, &buffer);
    refill(source, buffer);
  }
  if (source_int(source, AL_SOURCE_STATE) == AL_PLAYING) return;
  if (source_int(source, AL_BUFFERS_QUEUED) > 0)
    al().alSourcePlay(source);  // it ran dry before its next stretch came: carry on
  else
    state_ = State::stopped;  // played to its end
}

}  // namespace engine
