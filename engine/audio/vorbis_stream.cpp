// The Vorbis decoder is stb_vorbis, compiled here and nowhere else.
#include "engine/audio/vorbis_stream.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_decoders.h"

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>

namespace engine {
namespace {

// Everything the decoder allocates comes from one block of this size, so a damaged header that
// asks for gigabytes fails to open instead. A stereo 44.1 kHz stream needs about a tenth of it;
// the block is left unfilled, so only the part the decoder uses takes memory.
constexpr int decoder_memory_bytes = 2 << 20;
// Ten minutes of Vorbis at the highest bit rates; it also keeps the decoder's int sizes safe.
constexpr std::size_t max_file_bytes = 64 << 20;
constexpr std::size_t frames_per_decode = 1024;

// Clamped first: damaged streams decode to any float, NaN included.
std::int16_t to_sample(float v) {
  constexpr float full_scale = 32767;
  if (std::isnan(v)) return 0;
  return std::int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * full_scale));
}

}  // namespace

struct VorbisStream::Decoder {
  std::unique_ptr<char[]> memory{new char[decoder_memory_bytes]};
  stb_vorbis* vorbis = nullptr;
  std::vector<float> floats;  // one decode's worth, converted here: stb's own 16-bit output overflows on damaged streams
  ~Decoder() {
    if (vorbis) stb_vorbis_close(vorbis);
  }
};

VorbisStream::VorbisStream(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {
  const stb_vorbis_info info = stb_vorbis_get_info(decoder_->vorbis);
  sample_rate_ = int(info.sample_rate);
  channels_ = info.channels;
}

VorbisStream::~VorbisStream() = default;

std::unique_ptr<VorbisStream> VorbisStream::open(std::span<const std::uint8_t> bytes, std::string* error) {
  const auto fail = [error](const char* why) {
    refuse(error, why);
    return std::unique_ptr<VorbisStream>();
  };
  if (bytes.size() > max_file_bytes) return fail("file too large");
  if (const char* problem = ogg_stream_problem(bytes.data(), bytes.size())) return fail(problem);
  auto decoder = std::make_unique<Decoder>();
  const stb_vorbis_alloc arena{decoder->memory.get(), decoder_memory_bytes};
  int open_error = 0;
  decoder->vorbis = stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &open_error, &arena);
  if (!decoder->vorbis)
    return fail(open_error == VORBIS_outofmem ? "stream needs too much memory" : "not an Ogg Vorbis stream");
  const stb_vorbis_info info = stb_vorbis_get_info(decoder->vorbis);
  if (const char* problem = clip_shape_problem(info.sample_rate, info.channels)) return fail(problem);
  decoder->floats.resize(frames_per_decode * std::size_t(info.channels));
  return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(decoder)));
}

std::size_t VorbisStream::read(std::int16_t* out, std::size_t frames) {
  std::size_t done = 0;
  while (done < frames) {
    const std::size_t want = std::min(frames - done, frames_per_decode);
    const int got = stb_vorbis_get_samples_float_interleaved(decoder_->vorbis, channels_, decoder_->floats.data(),
                                                             int(want * std::size_t(channels_)));
    if (got <= 0) break;
    const std::size_t count = std::size_t(got) * std::size_t(channels_);
    std::transform(decoder_->floats.begin(), decoder_->floats.begin() + std::ptrdiff_t(count), out + done * std::size_t(channels_), to_sample);
    done += std::size_t(got);
  }
  return done;
}

std::size_t VorbisStream::told_frames() const { return stb_vorbis_stream_length_in_samples(decoder_->vorbis); }

void VorbisStream::rewind() { stb_vorbis_seek_start(decoder_->vorbis); }

}  // namespace engine
