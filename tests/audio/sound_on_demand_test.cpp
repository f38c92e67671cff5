// Sounds named by the play screen's cache: nothing is decoded (nor a damaged sound logged) until a
// sound is first played, and then each is decoded once and shared.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/resources/sound_on_demand.h"
#include "tests/audio/test_sounds.h"
#include "tools/bundle/bundle_writer.h"

namespace engine {
namespace {

// The clip's rate is compared with this value later, so the WAV header must carry it through
// decoding unchanged.
constexpr int rate = 22050;
constexpr const char* good_sound = "sound.pak/dot1";
constexpr const char* damaged_sound = "sound.pak/dot2";
// The RIFF header and the format chunk's own header take 20 bytes, so 30 leaves 10 of the chunk's
// 16 bytes and no samples.
constexpr std::size_t cut_wav_size = 30;  // inside the format chunk

class SoundOnDemandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto wav = audio_test::wav_file(rate, 1, audio_test::sine(rate, 1, 440, 0.01));
    const std::vector<std::uint8_t> cut(wav.begin(), wav.begin() + cut_wav_size);
    const auto bytes = encode_bundle({{good_sound, EntryKind::sound, wav}, {damaged_sound, EntryKind::sound, cut}});
    // A fatal check, because the lines below dereference the result.
    ASSERT_TRUE(bytes);
    auto bundle = Bundle::parse(*bytes);
    ASSERT_TRUE(bundle);
    resources().set_builtin(std::move(*bundle));
    // Cleared last, so the tests count only lines logged after the bundle is in place.
    clear_log();
  }
  void TearDown() override { resources().clear(); }
};

TEST_F(SoundOnDemandTest, DecodesAtFirstPlayOnceAndShared) {
  const SoundOnDemand good(good_sound), damaged(damaged_sound);
  EXPECT_TRUE(log_lines().empty()) << "naming a damaged sound decodes nothing yet";

  // The conversion to a clip pointer is the first play: it decodes, and the later clip() must
  // return the same pointer.
  const AudioClipPtr first = good;
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name, good_sound);
  EXPECT_EQ(first->sample_rate, rate);
  EXPECT_EQ(good.clip(), first) << "decoded once, the same clip for every play";

  EXPECT_FALSE(damaged.clip());
  // The second request must fail without logging again, since exactly one line is expected below.
  EXPECT_FALSE(damaged.clip());
  EXPECT_THAT(log_lines(), testing::ElementsAre(testing::HasSubstr(damaged_sound))) << "its damage logged once";
}

TEST_F(SoundOnDemandTest, NoSoundForNoNameOrAMissingOne) {
  EXPECT_FALSE(SoundOnDemand().clip());
  // A name the bundle lacks gives a null clip, as an empty SoundOnDemand does.
  EXPECT_FALSE(SoundOnDemand("sound.pak/none").clip());
}

}  // namespace
}  // namespace engine
