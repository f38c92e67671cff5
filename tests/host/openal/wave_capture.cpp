/*
 * Points OpenAL Soft's wave writer at a file through a generated configuration, and decodes that
 * file once the device is closed. Both methods find the file only through the one shared folder,
 * which is made on first use.
 */
#include "tests/host/openal/wave_capture.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/temp_folder.h"

namespace audio_test {

namespace {

// One folder for the whole process, as OpenAL Soft reads its configuration only once.
const testing_support::TempFolder& folder() {
  static const testing_support::TempFolder made;
  return made;
}

}  // namespace

void WaveCapture::configure() {
  const std::string conf = folder().file("alsoft.conf");
  // The unnamed stream ends with this statement, so the file is flushed and closed before the
  // environment names it.
  std::ofstream(conf) << "[general]\n"
                         "drivers = wave\n"
                         "channels = mono\n"
                         "sample-type = int16\n"
                         "dither = false\n"  // silence stays zero
                         "frequency = " << capture_rate << "\n"
                         "[wave]\n"
                         "file = " << folder().file("out.wav") << "\n";
  setenv("ALSOFT_CONF", conf.c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);  // over whatever the environment asks for
}

engine::AudioClip WaveCapture::recorded() {
  std::ifstream in(folder().file("out.wav"), std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto clip = engine::decode_audio(bytes.data(), bytes.size(), &error);
  EXPECT_TRUE(clip) << "the mixer's output: " << error;
  // EXPECT lets the function go on after a failed decode, so the null case needs its own value: an
  // empty clip.
  return clip ? *clip : engine::AudioClip{};
}

}  // namespace audio_test
