#pragma once
// The two sound file formats the game reads. Both check every size against the bytes there are
// and refuse what they cannot play, saying why in `error`.
#include "engine/audio/audio_clip.h"

namespace engine {

// RIFF WAV, 16-bit PCM (plain or extensible header), mono or stereo.
std::optional<AudioClip> decode_wav(const std::uint8_t* data, std::size_t size, std::string* error);
// Ogg Vorbis, mono or stereo.
std::optional<AudioClip> decode_ogg_vorbis(const std::uint8_t* data, std::size_t size, std::string* error);
// The same checks as decode_ogg_vorbis, decoding the whole stream, but the clip keeps a copy of the
// encoded bytes instead of the samples, to be decoded again as it plays.
std::optional<AudioClip> check_ogg_vorbis(const std::uint8_t* data, std::size_t size, std::string* error);

// Whether an Ogg file's pages are whole, unchanged and end the stream, and its Vorbis comment
// header holds together: what is wrong, or nullptr.
const char* ogg_stream_problem(const std::uint8_t* data, std::size_t size);

// The checks both formats share once the stream's shape is known: what is wrong, or nullptr.
const char* clip_shape_problem(long long sample_rate, int channels);

// Little-endian values in a file's bytes; the caller has checked that they are there.
inline std::uint16_t u16_at(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }
inline std::uint32_t u32_at(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// Sets `error` (when given) and gives no clip: `return refuse(error, "why");`.
inline std::nullopt_t refuse(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace engine
