#pragma once
// A sound decoded whole into memory: 16-bit samples, mono or stereo, interleaved; or, streamed
// (the music, a minute long), its encoded Ogg Vorbis bytes, decoded a little at a time as it plays.
// Clips are shared by everything that plays them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;                  // the resource it came from, for logs ("sound.pak/dot1")
  int sample_rate = 0;               // frames per second
  int channels = 0;                  // 1 (mono) or 2 (stereo, left first)
  std::vector<std::int16_t> samples; // frames() * channels values; none when streamed
  std::shared_ptr<const std::vector<std::uint8_t>> encoded;  // a streamed clip's Ogg Vorbis bytes
  std::size_t streamed_frames = 0;   // a streamed clip's length

  bool streamed() const { return encoded != nullptr; }
  std::size_t frames() const {
    if (streamed()) return streamed_frames;
    return channels > 0 ? samples.size() / std::size_t(channels) : 0;
  }
  double seconds() const { return sample_rate > 0 ? double(frames()) / sample_rate : 0.0; }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// What a clip may be: anything else is refused as damaged.
constexpr int min_clip_sample_rate = 8000;
constexpr int max_clip_sample_rate = 192000;
constexpr int max_clip_seconds = 600;  // the music loop is about a minute; ten is plenty

// Decodes a RIFF WAV file (16-bit PCM, mono or stereo) or an Ogg Vorbis stream, told apart by
// their first bytes. On failure returns nothing and, when `error` is given, says why.
std::optional<AudioClip> decode_audio(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

// decode_audio for a named resource: a damaged one is logged and gives no clip.
AudioClipPtr load_audio_clip(const std::string& name, const std::uint8_t* data, std::size_t size);
// load_audio_clip, but an Ogg Vorbis stream gives a streamed clip (after the same checks); a WAV
// file, small by nature, is still decoded whole.
AudioClipPtr load_streamed_clip(const std::string& name, const std::uint8_t* data, std::size_t size);

}  // namespace engine
