#pragma once
// Makes OpenAL Soft write what it mixes to a WAV file instead of a sound card, and reads it back.
// OpenAL Soft reads its configuration once per process, on the first AL call: configure() must
// come before it, and every device opened afterwards writes to the same file, rewritten each time.
#include <string>

#include "engine/audio/audio_clip.h"

namespace audio_test {

// Everything the mixer makes comes out at this rate, one channel, 16 bits.
constexpr int capture_rate = 44100;

class WaveCapture {
 public:
  // Writes a configuration into a new temporary folder and points OpenAL Soft at it.
  static void configure();
  // The last device's output, once it has been closed.
  static engine::AudioClip recorded();
};

}  // namespace audio_test
