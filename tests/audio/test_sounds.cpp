/*
 * Makes short sounds in memory, wraps them as WAV or Ogg Vorbis files, and measures decoded
 * samples. Samples are interleaved 16-bit values: sine() produces them, wav_file() and ogg_file()
 * encode them, and the measurements read one channel of them through a Span. bursts() is built on
 * rms(), called window by window. The two Ogg helpers share one page walker; a test that changes
 * bytes inside a page calls fix_ogg_checksums() afterwards, or an Ogg reader drops the page for
 * its checksum. Nothing is kept between calls.
 */
#include "tests/audio/test_sounds.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <stdexcept>

namespace audio_test {
namespace {

constexpr double full_scale = 32767;
constexpr float vorbis_quality = 0.4f;
constexpr int encode_block_frames = 1024;

// Low byte first, as WAV requires, whatever the byte order of the machine: 0x1234 becomes 34 12.
void put_u16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(std::uint8_t(v));
  out.push_back(std::uint8_t(v >> 8));
}
void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put_u16(out, v & 0xFFFF);
  put_u16(out, v >> 16);
}
void put_tag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(tag[i]));
}

// The page only points into memory owned by the Ogg stream, so its bytes are copied out before the
// next call on that stream.
void append_page(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Gives the end frame to measure: 0 means the whole recording, and an end past the recording is
// cut back. Ten stereo samples are 5 frames, so a last of 8 becomes 5.
std::size_t frames_of(const Span& s) {
  const std::size_t all = s.samples.size() / std::size_t(s.channels);
  return s.last == 0 || s.last > all ? all : s.last;
}

}  // namespace

Samples sine(int sample_rate, int channels, double hz, double seconds, double amplitude) {
  // Counts frames, not samples: each frame gets one value per channel.
  const auto frames = std::size_t(std::lround(sample_rate * seconds));
  Samples out;
  out.reserve(frames * std::size_t(channels));
  for (std::size_t i = 0; i < frames; ++i) {
    const auto v = std::int16_t(std::lround(full_scale * amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / sample_rate)));
    for (int c = 0; c < channels; ++c) out.push_back(v);
  }
  return out;
}

std::vector<std::uint8_t> wav_file(int sample_rate, int channels, const Samples& samples) {
  std::vector<std::uint8_t> out;
  const auto data_bytes = std::uint32_t(samples.size() * 2);
  put_tag(out, "RIFF");
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data chunk's header make 36.
  put_u32(out, 36 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);
  put_u16(out, 1);
  put_u16(out, unsigned(channels));
  put_u32(out, std::uint32_t(sample_rate));
  // Bytes per second, then bytes per frame: 22050 Hz mono gives 44100 and 2.
  put_u32(out, std::uint32_t(sample_rate * channels * 2));
  put_u16(out, unsigned(channels * 2));
  put_u16(out, 16);
  put_tag(out, "data");
  put_u32(out, data_bytes);
  for (std::int16_t s : samples) put_u16(out, std::uint16_t(s));
  return out;
}

std::vector<std::uint8_t> ogg_file(int sample_rate, int channels, const Samples& samples) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, sample_rate, vorbis_quality) != 0) throw std::runtime_error("vorbis_encode_init_vbr");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::vector<std::uint8_t> out;
  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  // Flushing the three header packets closes their last page, so the audio begins on a fresh page,
  // as Ogg Vorbis requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) append_page(out, page);

  const std::size_t frames = samples.size() / std::size_t(channels);
  // Feeds the encoder in blocks and then once with nothing: 2500 frames go in as 1024, 1024, 452
  // and 0.
  for (std::size_t done = 0;;) {
    const std::size_t n = std::min<std::size_t>(encode_block_frames, frames - done);
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    } else {
      // The encoder wants one float array per channel, about -1 to 1, so the interleaved samples
      // are split and scaled here.
      float** buffer = vorbis_analysis_buffer(&dsp, int(n));
      for (std::size_t i = 0; i < n; ++i)
        for (int c = 0; c < channels; ++c) buffer[c][i] = float(samples[(done + i) * std::size_t(channels) + std::size_t(c)] / full_scale);
      vorbis_analysis_wrote(&dsp, int(n));
      done += n;
    }
    // One write may complete no block or several, so everything ready is drained before more is
    // fed.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) append_page(out, page);
      }
    }
    // Leaves only after the drain above, because marking the end releases the encoder's last
    // blocks.
    if (n == 0) break;
  }
  while (ogg_stream_flush(&stream, &page) != 0) append_page(out, page);

  // Cleared in reverse order of setup, since the block uses the encoder state and that state uses
  // the info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

namespace {

constexpr std::size_t page_header_size = 27;
constexpr std::size_t segment_count_offset = 26;

// Calls visit(header offset, header length, body length) for each whole page.
template <typename Visit>
void each_ogg_page(const std::vector<std::uint8_t>& file, Visit visit) {
  for (std::size_t pos = 0; pos + page_header_size <= file.size();) {
    // The header's length varies: 27 fixed bytes plus one size byte per segment. The body is the
    // sum of those sizes, so segments of 255 and 10 give a header of 29 and a body of 265.
    const std::size_t header = page_header_size + file[pos + segment_count_offset];
    if (pos + header > file.size()) return;
    std::size_t body = 0;
    for (std::size_t i = page_header_size; i < header; ++i) body += file[pos + i];
    // A page cut off by the end of the file is not visited, and a visitor stops the walk by
    // returning false.
    if (pos + header + body > file.size() || !visit(pos, header, body)) return;
    pos += header + body;
  }
}

}  // namespace

void fix_ogg_checksums(std::vector<std::uint8_t>& file) {
  each_ogg_page(file, [&](std::size_t pos, std::size_t header, std::size_t body) {
    // The page points straight into the file's bytes, so the new checksum is written in place.
    ogg_page page{file.data() + pos, long(header), file.data() + pos + header, long(body)};
    ogg_page_checksum_set(&page);
    return true;
  });
}

// Pages count from 0. The result is also 0 when there is no such page, which no real body start
// can be, as a header comes first.
std::size_t ogg_page_body(const std::vector<std::uint8_t>& file, int wanted) {
  std::size_t found = 0;
  int page = 0;
  each_ogg_page(file, [&](std::size_t pos, std::size_t header, std::size_t) {
    if (page++ != wanted) return true;
    found = pos + header;
    return false;
  });
  return found;
}

double rms(const Span& s) {
  const std::size_t last = frames_of(s);
  // An empty span counts as silence, which also avoids dividing by zero.
  if (last <= s.first) return 0;
  double sum = 0;
  for (std::size_t i = s.first; i < last; ++i) {
    const double v = s.samples[i * std::size_t(s.channels) + std::size_t(s.channel)] / full_scale;
    sum += v * v;
  }
  return std::sqrt(sum / double(last - s.first));
}

double frequency(const Span& s, int sample_rate) {
  const std::size_t last = frames_of(s);
  if (last <= s.first + 1) return 0;
  auto at = [&](std::size_t i) { return s.samples[i * std::size_t(s.channels) + std::size_t(s.channel)]; };
  std::size_t rises = 0;
  // Counts one rise per cycle, with zero taken as positive. A sine that starts at zero has no rise
  // at its start, so one second of 440 Hz counts 439.
  for (std::size_t i = s.first + 1; i < last; ++i) rises += at(i - 1) < 0 && at(i) >= 0;
  return double(rises) * sample_rate / double(last - s.first);
}

std::vector<Burst> bursts(const Samples& mono, int sample_rate, double threshold) {
  constexpr double window_seconds = 0.01;
  const auto window = std::size_t(sample_rate * window_seconds);
  std::vector<Burst> found;
  bool sounding = false;
  // Steps by whole windows; a shorter remainder at the end is not measured.
  for (std::size_t at = 0; at + window <= mono.size(); at += window) {
    const bool loud = rms({mono, 1, 0, at, at + window}) > threshold;
    // A loud window after a quiet one opens a burst, and each loud window moves its end. With
    // windows of 220 frames, loud second and third windows give [220, 660).
    if (loud && !sounding) found.push_back({at, at});
    if (loud) found.back().last = at + window;
    sounding = loud;
  }
  return found;
}

}  // namespace audio_test
