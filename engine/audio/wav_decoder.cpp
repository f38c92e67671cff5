// RIFF WAV files: a walk over their chunks for the format and the samples, every length checked
// against the bytes there are.
#include <cstring>

#include "engine/audio/audio_decoders.h"

namespace engine {
namespace {

constexpr std::size_t chunk_header_size = 8;  // four-letter id, u32 length
constexpr std::size_t plain_format_size = 16;
constexpr std::size_t extensible_format_size = 40;
constexpr std::uint16_t format_pcm = 1;
constexpr std::uint16_t format_extensible = 0xFFFE;
constexpr std::size_t subformat_offset = 24;
// The GUID of PCM audio in an extensible header, after its first two bytes (the plain format tag).
constexpr std::uint8_t pcm_guid_tail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                            0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
constexpr int bits_per_sample = 16;

struct WavFormat {
  int sample_rate = 0;
  int channels = 0;
};

bool is_pcm(const std::uint8_t* fmt, std::size_t length) {
  const std::uint16_t tag = u16_at(fmt);
  if (tag == format_pcm) return true;
  if (tag != format_extensible || length < extensible_format_size) return false;
  const std::uint8_t* guid = fmt + subformat_offset;
  return u16_at(guid) == format_pcm && std::memcmp(guid + 2, pcm_guid_tail, sizeof pcm_guid_tail) == 0;
}

std::optional<WavFormat> read_format(const std::uint8_t* fmt, std::size_t length, std::string* error) {
  if (length < plain_format_size) return refuse(error, "format chunk too short");
  if (!is_pcm(fmt, length)) return refuse(error, "not PCM samples");
  const int channels = u16_at(fmt + 2);
  const std::uint32_t rate = u32_at(fmt + 4);
  const int block_align = u16_at(fmt + 12);
  const int bits = u16_at(fmt + 14);
  if (bits != bits_per_sample || block_align != channels * 2) return refuse(error, "not 16-bit samples");
  if (const char* problem = clip_shape_problem(rate, channels)) return refuse(error, problem);
  return WavFormat{int(rate), channels};
}

std::optional<AudioClip> read_samples(const WavFormat& format, const std::uint8_t* body, std::size_t length,
                                      std::string* error) {
  const std::size_t frame_bytes = std::size_t(format.channels) * 2;
  const std::size_t frames = length / frame_bytes;  // a torn last frame is dropped
  if (frames == 0) return refuse(error, "no samples");
  if (frames > std::size_t(format.sample_rate) * max_clip_seconds) return refuse(error, "sound too long");
  AudioClip clip;
  clip.sample_rate = format.sample_rate;
  clip.channels = format.channels;
  clip.samples.resize(frames * std::size_t(format.channels));
  for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = std::int16_t(u16_at(body + 2 * i));
  return clip;
}

}  // namespace

std::optional<AudioClip> decode_wav(const std::uint8_t* data, std::size_t size, std::string* error) {
  constexpr std::size_t riff_header_size = 12;  // "RIFF", u32 length, "WAVE"
  if (size < riff_header_size || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    return refuse(error, "not a WAV file");
  // The RIFF length is not trusted: the chunks are walked within the bytes there are.
  std::optional<WavFormat> format;
  std::size_t pos = riff_header_size;
  while (size - pos >= chunk_header_size) {
    const std::uint8_t* id = data + pos;
    const std::size_t length = u32_at(data + pos + 4);
    pos += chunk_header_size;
    if (length > size - pos) return refuse(error, "chunk runs past the end of the file");
    const std::uint8_t* body = data + pos;
    if (std::memcmp(id, "fmt ", 4) == 0) {
      format = read_format(body, length, error);
      if (!format) return std::nullopt;
    } else if (std::memcmp(id, "data", 4) == 0) {
      if (!format) return refuse(error, "samples before the format chunk");
      return read_samples(*format, body, length, error);
    }
    pos += length;
    if (length % 2 == 1 && pos < size) ++pos;  // chunks are padded to an even length
  }
  return refuse(error, format ? "no data chunk" : "no format chunk");
}

}  // namespace engine
