// A whole Ogg Vorbis stream decoded at once, for the short sounds; and the music's check that its
// stream decodes to its end before it is played a little at a time.
#include <algorithm>
#include <vector>

#include "engine/audio/audio_decoders.h"
#include "engine/audio/vorbis_stream.h"

namespace engine {
namespace {

constexpr std::size_t frames_per_read = 4096;

// Every sample of the stream, each passed to `take(samples, count)`: its length in frames, or
// nothing (with `error`) when the stream cannot be played or is too long for a clip.
template <typename Take>
std::optional<std::size_t> decode_through(VorbisStream& stream, std::string* error, Take take) {
  const std::size_t channels = std::size_t(stream.channels());
  const std::size_t max_frames = std::size_t(stream.sample_rate()) * max_clip_seconds;
  std::vector<std::int16_t> chunk(frames_per_read * channels);
  std::size_t frames = 0;
  for (;;) {
    const std::size_t got = stream.read(chunk.data(), frames_per_read);
    if (got == 0) break;
    if (frames + got > max_frames) return refuse(error, "sound too long");
    take(chunk.data(), got * channels);
    frames += got;
  }
  if (frames == 0) return refuse(error, "no samples");
  return frames;
}

}  // namespace

std::optional<AudioClip> decode_ogg_vorbis(const std::uint8_t* data, std::size_t size, std::string* error) {
  const std::unique_ptr<VorbisStream> stream = VorbisStream::open({data, size}, error);
  if (!stream) return std::nullopt;
  AudioClip clip;
  clip.sample_rate = stream->sample_rate();
  clip.channels = stream->channels();
  // The stream's own length, when it tells it, sizes the clip once (a minute of music is megabytes).
  const std::size_t max_samples = std::size_t(clip.sample_rate) * max_clip_seconds * std::size_t(clip.channels);
  clip.samples.reserve(std::min(stream->told_frames() * std::size_t(clip.channels), max_samples));
  const auto frames = decode_through(*stream, error, [&clip](const std::int16_t* samples, std::size_t count) {
    clip.samples.insert(clip.samples.end(), samples, samples + count);
  });
  if (!frames) return std::nullopt;
  return clip;
}

std::optional<AudioClip> check_ogg_vorbis(const std::uint8_t* data, std::size_t size, std::string* error) {
  const std::unique_ptr<VorbisStream> stream = VorbisStream::open({data, size}, error);
  if (!stream) return std::nullopt;
  const auto frames = decode_through(*stream, error, [](const std::int16_t*, std::size_t) {});
  if (!frames) return std::nullopt;
  AudioClip clip;
  clip.sample_rate = stream->sample_rate();
  clip.channels = stream->channels();
  clip.streamed_frames = *frames;
  clip.encoded = std::make_shared<const std::vector<std::uint8_t>>(data, data + size);
  return clip;
}

}  // namespace engine
