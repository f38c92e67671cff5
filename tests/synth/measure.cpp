/*
 * Decodes sound files with the engine's own decoder and measures the first channel's level, pitch,
 * brightness and smoothness. The two frequency measurements share a windowed power spectrum made
 * by a plain FFT, while the others work on the samples directly. Samples are scaled so that full
 * scale is 1, which makes db of a peak read as decibels below full scale.
 */
#include "tests/synth/measure.h"

#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <iterator>
#include <numbers>

namespace synth_test {
namespace {

using Spectrum = std::vector<std::complex<double>>;

// In-place radix-2 FFT; the size must be a power of two.
void fft(Spectrum& a) {
  const std::size_t n = a.size();
  // Puts the elements in bit-reversed order. j counts up with its bits mirrored: for n = 8 it runs
  // 4, 2, 6, and so on. Swapping only when i < j keeps a pair from being swapped back.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Joins transforms of half the length into ones of length len. One product serves two outputs,
  // because the factor half a turn on is its negative.
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2.0 * std::numbers::pi / double(len));
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wn = 1.0;
      for (std::size_t k = 0; k < len / 2; ++k) {
        const auto u = a[i + k];
        const auto v = a[i + k + len / 2] * wn;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        wn *= w;
      }
    }
  }
}

double hann(std::size_t i, std::size_t n) { return 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * double(i) / double(n)); }

// Hann-windowed power spectrum of x[first, first + count), zero-padded to size.
std::vector<double> power_spectrum(const std::vector<float>& x, std::size_t first, std::size_t count, std::size_t size) {
  // Starts as zeros, which gives the padding; size must be at least count.
  Spectrum a(size);
  for (std::size_t i = 0; i < count && first + i < x.size(); ++i) a[i] = x[first + i] * hann(i, count);
  fft(a);
  // The spectrum of real samples is mirrored, so the lower half is enough.
  std::vector<double> power(size / 2);
  for (std::size_t k = 0; k < power.size(); ++k) power[k] = std::norm(a[k]);
  return power;
}

}  // namespace

// A file that cannot be opened gives no bytes.
std::vector<std::uint8_t> read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::optional<Decoded> decode_for_game(const std::vector<std::uint8_t>& bytes) {
  const auto clip = engine::decode_audio(bytes.data(), bytes.size());
  if (!clip) return std::nullopt;
  Decoded decoded;
  decoded.channels = clip->channels;
  decoded.sample_rate = clip->sample_rate;
  constexpr float full_scale = 32768.0f;
  // Samples are interleaved, so stepping by the channel count stays on the first channel.
  for (std::size_t i = 0; i < clip->samples.size(); i += std::size_t(clip->channels))
    decoded.samples.push_back(float(clip->samples[i]) / full_scale);
  return decoded;
}

// Half amplitude gives about -6 dB, and zero gives minus infinity.
double db(double linear) { return 20.0 * std::log10(linear); }

double peak(const std::vector<float>& x) {
  double highest = 0.0;
  for (const float s : x) highest = std::max(highest, double(std::abs(s)));
  return highest;
}

double loudest_100ms(const std::vector<float>& x, int sample_rate) {
  const auto window = std::size_t(sample_rate / 10);
  // At 44100 Hz the window is 4410 samples and the hop 441. The rate must be at least 100, or the
  // hop would be zero and the loop would not advance.
  const auto hop = std::size_t(sample_rate / 100);
  double loudest = 0.0;
  for (std::size_t start = 0; start < x.size(); start += hop) {
    double sum = 0.0;
    for (std::size_t i = start; i < std::min(x.size(), start + window); ++i) sum += double(x[i]) * x[i];
    // Divides by the full window even near the end, so a sound shorter than 100 ms counts as if
    // silence followed it.
    loudest = std::max(loudest, std::sqrt(sum / double(window)));
  }
  return loudest;
}

double strongest_frequency(const std::vector<float>& x, std::size_t first, std::size_t count, int sample_rate) {
  constexpr std::size_t size = 1 << 17;  // 0.34 Hz bins at 44.1 kHz
  const std::vector<double> power = power_spectrum(x, first, count, size);
  // Leaves out the first and last bins, so that the top one has a neighbour on each side.
  const auto top = std::size_t(std::max_element(power.begin() + 1, power.end() - 1) - power.begin());
  // A parabola through the log powers of the top bin and its neighbours finds the true peak.
  const double l = std::log(power[top - 1]), c = std::log(power[top]), r = std::log(power[top + 1]);
  // Log powers 1, 3, 2 give 0.5 * -1 / -3, a sixth of a bin towards the stronger neighbour.
  const double offset = 0.5 * (l - r) / (l - 2.0 * c + r);
  return (double(top) + offset) * sample_rate / double(size);
}

double energy_share_above(const std::vector<float>& x, double cutoff_hz, int sample_rate) {
  constexpr std::size_t frame = 2048;
  double above = 0.0, total = 0.0;
  for (std::size_t first = 0; first < x.size(); first += frame) {
    const std::vector<double> power = power_spectrum(x, first, frame, frame);
    for (std::size_t k = 0; k < power.size(); ++k) {
      total += power[k];
      if (double(k) * sample_rate / double(frame) >= cutoff_hz) above += power[k];
    }
  }
  // Silence has no energy to share out and counts as 0.
  return total > 0.0 ? above / total : 0.0;
}

double step_quantile(const std::vector<float>& x, double p) {
  std::vector<float> steps;
  for (std::size_t i = 1; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
  if (steps.empty()) return 0.0;
  // With p = 1 this is the largest step; five steps and p = 0.5 pick index 2.
  const auto at = steps.begin() + std::ptrdiff_t(p * double(steps.size() - 1));
  // Only the element at this position has to be in its sorted place, so a full sort is not needed.
  std::nth_element(steps.begin(), at, steps.end());
  return *at;
}

}  // namespace synth_test
