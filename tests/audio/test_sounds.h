#pragma once
// Sounds made for the audio tests, and measurements of what comes out.
#include <cstdint>
#include <vector>

namespace audio_test {

using Samples = std::vector<std::int16_t>;

// A sine wave, amplitude a fraction of full scale; stereo has the same wave on both channels.
Samples sine(int sample_rate, int channels, double hz, double seconds, double amplitude = 0.5);

// A plain 16-bit PCM WAV file of the samples.
std::vector<std::uint8_t> wav_file(int sample_rate, int channels, const Samples& samples);
// An Ogg Vorbis file of the samples, encoded in memory with libvorbisenc.
std::vector<std::uint8_t> ogg_file(int sample_rate, int channels, const Samples& samples);

// Rewrites the checksum of every Ogg page, so a test can damage what lies inside the pages.
void fix_ogg_checksums(std::vector<std::uint8_t>& file);
// Where the body of the n-th Ogg page starts.
std::size_t ogg_page_body(const std::vector<std::uint8_t>& file, int page);

// Measurements of one channel (`channel` of `channels`) over samples [first, last) of it.
struct Span {
  const Samples& samples;
  int channels = 1;
  int channel = 0;
  std::size_t first = 0;
  std::size_t last = 0;  // 0: to the end
};
double rms(const Span& span);                        // 0..1 of full scale
double frequency(const Span& span, int sample_rate);  // from zero crossings

// A stretch of a mono recording where something sounds, in frames [first, last).
struct Burst {
  std::size_t first = 0;
  std::size_t last = 0;
  double seconds(int sample_rate) const { return double(last - first) / sample_rate; }
};
// The bursts of a mono recording: runs of 10 ms windows whose loudness (rms) is above `threshold`.
std::vector<Burst> bursts(const Samples& mono, int sample_rate, double threshold);

}  // namespace audio_test
