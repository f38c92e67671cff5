/*
 * Encodes mono float samples into the bytes of an Ogg Vorbis or a WAV file. For Ogg, a
 * VorbisStream is fed in order: headers, blocks of samples, then an empty write that ends the
 * stream, with finished pages appended to the output along the way. WAV is written directly, as a
 * header followed by 16-bit samples.
 */
#include "tools/synth/encoders.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "tools/synth/recipe.h"

namespace synth {
namespace {

constexpr int ogg_serial = 0x444F5453;  // "DOTS": fixed, so the same sound gives the same file
constexpr std::size_t encode_block = 1024;

void append(std::vector<std::uint8_t>& out, const unsigned char* data, long size) {
  out.insert(out.end(), data, data + size);
}

void append_page(std::vector<std::uint8_t>& out, const ogg_page& page) {
  append(out, page.header, page.header_len);
  append(out, page.body, page.body_len);
}

// Owns libvorbis' encoder state for one stream.
class VorbisStream {
 public:
  // The destructor does not run when a constructor throws, so a refused quality must clear info_
  // here. The later steps build on each other: the dsp state needs info_, and the block needs the
  // dsp state.
  explicit VorbisStream(float quality) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 1, sample_rate, quality) != 0) {
      vorbis_info_clear(&info_);
      throw std::runtime_error("the Vorbis encoder refused quality " + std::to_string(quality));
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, ogg_serial);
  }
  // A copy would share libvorbis' allocations and clear them twice.
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;
  // Clears in the reverse order of the set-up, because the dsp state refers to info_.
  ~VorbisStream() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  // Must run once, before any samples. Flushing forces the three header packets out, so that audio
  // begins on a fresh page, as Ogg Vorbis requires.
  void write_headers(std::vector<std::uint8_t>& out) {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) append_page(out, page);
  }

  // An empty span ends the stream.
  void write_samples(const float* samples, std::size_t count, std::vector<std::uint8_t>& out) {
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp_, int(count));
      std::memcpy(buffer[0], samples, count * sizeof(float));
    }
    // A count of 0 tells libvorbis that the input is over, so it releases its remaining blocks.
    vorbis_analysis_wrote(&dsp_, int(count));
    // The encoder buffers samples until a block is complete, so one write can yield no blocks or
    // several.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) append_page(out, page);
      }
    }
    // Pageout emits pages as they fill up; at the end a flush writes what is left.
    if (count == 0) {
      ogg_page page;
      while (ogg_stream_flush(&stream_, &page) != 0) append_page(out, page);
    }
  }

 private:
  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
};

// Low byte first, as WAV requires: 0x1234 becomes 34 12.
void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(std::uint8_t(v >> shift));
}

// The array size admits only four-character literals; the terminating zero is not written.
void put_tag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

}  // namespace

// Empty input still gives a stream with headers and an end.
std::vector<std::uint8_t> encode_ogg(const std::vector<float>& samples, float quality) {
  std::vector<std::uint8_t> out;
  VorbisStream stream(quality);
  stream.write_headers(out);
  for (std::size_t at = 0; at < samples.size(); at += encode_block)
    stream.write_samples(samples.data() + at, std::min(encode_block, samples.size() - at), out);
  stream.write_samples(nullptr, 0, out);
  return out;
}

std::vector<std::uint8_t> encode_wav(const std::vector<float>& samples) {
  constexpr std::uint16_t pcm = 1;
  constexpr std::uint16_t channels = 1;
  constexpr std::uint16_t bytes_per_sample = 2;
  constexpr std::uint32_t fmt_size = 16;
  constexpr float full_scale = 32767.0f;
  const auto data_size = std::uint32_t(samples.size() * bytes_per_sample);

  std::vector<std::uint8_t> out;
  put_tag(out, "RIFF");
  // Counts everything after this field: "WAVE", the fmt chunk and the data chunk. 100 samples give
  // 4 + 24 + 208 = 236, in a file of 244 bytes.
  put_u32(out, 4 + (8 + fmt_size) + (8 + data_size));
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, fmt_size);
  put_u16(out, pcm);
  put_u16(out, channels);
  put_u32(out, sample_rate);
  put_u32(out, sample_rate * channels * bytes_per_sample);
  put_u16(out, channels * bytes_per_sample);
  put_u16(out, 8 * bytes_per_sample);
  put_tag(out, "data");
  put_u32(out, data_size);
  for (const float s : samples) {
    // Clamping first keeps the result within -32767..32767, so the cast cannot overflow; 0.5
    // becomes 16384.
    const float scaled = std::round(std::clamp(s, -1.0f, 1.0f) * full_scale);
    // Going through int16_t keeps the two's complement bits: -1.0 is stored as 0x8001.
    put_u16(out, std::uint16_t(std::int16_t(scaled)));
  }
  return out;
}

}  // namespace synth
