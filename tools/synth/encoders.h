#pragma once
// Mono 44.1 kHz samples to file bytes: Ogg Vorbis, or 16-bit PCM WAV (samples beyond full scale are
// clipped there). The same samples always give the same bytes (the Ogg stream has a fixed serial number).
#include <cstdint>
#include <vector>

namespace synth {

std::vector<std::uint8_t> encode_ogg(const std::vector<float>& samples, float quality);
std::vector<std::uint8_t> encode_wav(const std::vector<float>& samples);

}  // namespace synth
