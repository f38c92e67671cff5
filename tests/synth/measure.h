#pragma once
// Decoding the game's sound files, as the game decodes them, and measuring them the way a listener would judge them; written
// apart from the synthesizer so that the tests do not simply repeat its own sums.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace synth_test {

struct Decoded {
  int channels = 0;
  int sample_rate = 0;
  std::vector<float> samples;  // the first channel
};

std::vector<std::uint8_t> read_bytes(const std::string& path);
std::optional<Decoded> decode_for_game(const std::vector<std::uint8_t>& bytes);

double db(double linear);
double peak(const std::vector<float>& x);
// RMS of the loudest 100 ms (windows every 10 ms).
double loudest_100ms(const std::vector<float>& x, int sample_rate);
// The strongest frequency in x[first, first + count), to a fraction of a hertz.
double strongest_frequency(const std::vector<float>& x, std::size_t first, std::size_t count, int sample_rate);
// Share of the energy above cutoff_hz, from 2048-sample spectra over the whole sound.
double energy_share_above(const std::vector<float>& x, double cutoff_hz, int sample_rate);
// The p-th quantile (0..1) of |x[i+1] - x[i]|.
double step_quantile(const std::vector<float>& x, double p);

}  // namespace synth_test
