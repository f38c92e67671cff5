// The Vorbis decoder is stb_vorbis, compiled here and nowhere else.
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_decoders.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>

namespace engine {
namespace {

// Everything the decoder allocates comes from one block of this size, so a damaged header that
// asks for gigabytes fails to open instead. A stereo 44.1 kHz stream needs about a tenth of it.
constexpr int decoder_memory_bytes = 2 << 20;
constexpr int frames_per_read = 4096;
// Ten minutes of Vorbis at the highest bit rates; it also keeps the decoder's int sizes safe.
constexpr std::size_t max_file_bytes = 64 << 20;

// Clamped first: damaged streams decode to any float, NaN included.
std::int16_t to_sample(float v) {
  constexpr float full_scale = 32767;
  if (std::isnan(v)) return 0;
  return std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * full_scale));
}

struct CloseDecoder {
  void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

}  // namespace

std::optional<AudioClip> decode_ogg_vorbis(const std::uint8_t* data, std::size_t size, std::string* error) {
  if (size > max_file_bytes) return refuse(error, "file too large");
  if (const char* problem = ogg_stream_problem(data, size)) return refuse(error, problem);
  std::vector<char> memory(decoder_memory_bytes);
  const stb_vorbis_alloc arena{memory.data(), decoder_memory_bytes};
  int open_error = 0;
  std::unique_ptr<stb_vorbis, CloseDecoder> decoder(stb_vorbis_open_memory(data, int(size), &open_error, &arena));
  if (!decoder) return refuse(error, open_error == VORBIS_outofmem ? "stream needs too much memory" : "not an Ogg Vorbis stream");

  const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
  if (const char* problem = clip_shape_problem(info.sample_rate, info.channels)) return refuse(error, problem);
  AudioClip clip;
  clip.sample_rate = int(info.sample_rate);
  clip.channels = info.channels;

  const std::size_t max_samples = std::size_t(clip.sample_rate) * max_clip_seconds * std::size_t(clip.channels);
  // The stream's own length, when it tells it, sizes the clip once (a minute of music is megabytes).
  const std::size_t told = std::size_t(stb_vorbis_stream_length_in_samples(decoder.get())) * std::size_t(clip.channels);
  clip.samples.reserve(std::min(told, max_samples));
  // Floats, converted here: stb's own conversion to 16 bits overflows on damaged streams.
  std::vector<float> chunk(std::size_t(frames_per_read) * std::size_t(clip.channels));
  for (;;) {
    const int frames = stb_vorbis_get_samples_float_interleaved(decoder.get(), clip.channels, chunk.data(), int(chunk.size()));
    if (frames <= 0) break;
    const std::size_t count = std::size_t(frames) * std::size_t(clip.channels);
    if (clip.samples.size() + count > max_samples) return refuse(error, "sound too long");
    for (std::size_t i = 0; i < count; ++i) clip.samples.push_back(to_sample(chunk[i]));
  }
  if (clip.samples.empty()) return refuse(error, "no samples");
  return clip;
}

}  // namespace engine
