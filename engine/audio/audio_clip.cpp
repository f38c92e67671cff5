/*
 * Turns the bytes of a sound resource into a clip, or into a null pointer and a log line. Both
 * loaders and decode_audio go through read_audio, which picks the decoder by the first four bytes.
 * They differ only in the Ogg function they hand it, so a WAV takes the same path from each.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>

#include "engine/audio/audio_decoders.h"
#include "engine/core/log.h"

namespace engine {

// The rate is a long long so that an unsigned 32-bit one from a file header, up to 4294967295,
// stays positive and is refused as too high. Both limits themselves pass.
const char* clip_shape_problem(long long sample_rate, int channels) {
  if (channels < 1 || channels > 2) return "neither mono nor stereo";
  if (sample_rate < min_clip_sample_rate || sample_rate > max_clip_sample_rate) return "unplayable sample rate";
  return nullptr;
}

namespace {

using Decoder = std::optional<AudioClip> (*)(const std::uint8_t*, std::size_t, std::string*);

std::optional<AudioClip> read_audio(const std::uint8_t* data, std::size_t size, std::string* error, Decoder ogg) {
  constexpr std::size_t magic_size = 4;
  // The size is tested first, so memcmp never reads past a shorter or empty input.
  if (size >= magic_size && std::memcmp(data, "RIFF", magic_size) == 0) return decode_wav(data, size, error);
  if (size >= magic_size && std::memcmp(data, "OggS", magic_size) == 0) return ogg(data, size, error);
  return refuse(error, "neither WAV nor Ogg");
}

AudioClipPtr load_clip(const std::string& name, const std::uint8_t* data, std::size_t size, Decoder ogg) {
  std::string error;
  std::optional<AudioClip> clip = read_audio(data, size, &error, ogg);
  if (!clip) {
    log_line("Cannot play sound " + name + ": " + error);
    return nullptr;
  }
  // Set here, while the clip can still be changed: the shared one is const.
  clip->name = name;
  return std::make_shared<const AudioClip>(std::move(*clip));
}

}  // namespace

std::optional<AudioClip> decode_audio(const std::uint8_t* data, std::size_t size, std::string* error) {
  return read_audio(data, size, error, decode_ogg_vorbis);
}

AudioClipPtr load_audio_clip(const std::string& name, const std::uint8_t* data, std::size_t size) {
  return load_clip(name, data, size, decode_ogg_vorbis);
}

AudioClipPtr load_streamed_clip(const std::string& name, const std::uint8_t* data, std::size_t size) {
  return load_clip(name, data, size, check_ogg_vorbis);
}

}  // namespace engine
