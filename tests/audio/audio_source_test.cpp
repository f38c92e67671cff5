// Audio sources and one-shots on the silent back end, which keeps track of what would be heard.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::AudioSource;
using engine::NullAudioBackend;
using engine::Vec3;

// A low rate keeps the clips small, and the lengths used here come to whole numbers of samples.
constexpr int clip_rate = 8000;
const Vec3 sound_point{0, 0, -100};

AudioClipPtr clip_of(const std::string& name, double seconds) {
  AudioClip clip;
  clip.name = name;
  clip.sample_rate = clip_rate;
  clip.channels = 1;
  // Silence is enough, as these tests look at the length and not at the sound: 0.5 seconds become
  // 4000 zeros.
  clip.samples.assign(std::size_t(seconds * clip_rate), 0);
  return std::make_shared<const AudioClip>(std::move(clip));
}

// Installs a fresh silent back end for each test and puts the default one back afterwards.
class SilentOutput : public testing::Test {
 protected:
  void install(NullAudioBackend::Log log) {
    auto backend = std::make_unique<NullAudioBackend>(log);
    // Taken before the move, since the output then owns the back end. The plain pointer is for
    // looking only and is good until the next set_audio_output.
    output = backend.get();
    engine::set_audio_output(std::move(backend));
  }
  void SetUp() override { install(NullAudioBackend::Log::quiet); }
  void TearDown() override { engine::set_audio_output(nullptr); }

  NullAudioBackend* output = nullptr;
};

struct VolumeCase {
  float asked;
  float heard;
};

class Volume : public SilentOutput, public testing::WithParamInterface<VolumeCase> {};

TEST_P(Volume, IsKeptWithinZeroToOneSilently) {
  const VolumeCase c = GetParam();
  AudioSource source;
  engine::clear_log();
  source.set_volume(c.asked);
  // The one-shot takes the same value by a second path, so a source and play_at are both held to
  // the same range.
  engine::play_at(clip_of("sound.pak/dot1", 0.1), sound_point, c.asked);
  EXPECT_THAT(engine::log_lines(), testing::IsEmpty());

  EXPECT_FLOAT_EQ(source.volume(), c.heard);
  ASSERT_EQ(output->played().size(), 1u);
  EXPECT_FLOAT_EQ(output->played().back().gain, c.heard);
  // A NaN equals nothing, itself included, so this comparison would fail even when the value was
  // kept.
  if (!std::isnan(c.asked)) {
    EXPECT_FLOAT_EQ(output->played().back().volume, c.asked);  // kept as asked
  }
}

// The loud sound level asks for twice the volume (2.0 x 0.95); the clip's own loudness is the most.
INSTANTIATE_TEST_SUITE_P(Cases, Volume,
                         testing::Values(VolumeCase{1.9f, 1}, VolumeCase{2.0f, 1}, VolumeCase{1, 1}, VolumeCase{0.475f, 0.475f},
                                         VolumeCase{0.26f, 0.26f}, VolumeCase{0, 0}, VolumeCase{-0.5f, 0},
                                         VolumeCase{std::numeric_limits<float>::quiet_NaN(), 0}));

TEST_F(SilentOutput, OneShotsAreRememberedInOrderWithWhereAndHowLoud) {
  engine::play_at(clip_of("sound.pak/finish", 0.5), sound_point, 1.9f);
  engine::play_at(clip_of("sound.pak/dot3", 0.2), {1, 2, 3});
  engine::play_at(nullptr, sound_point);  // a missing clip plays nothing
  ASSERT_EQ(output->played().size(), 2u);
  EXPECT_EQ(output->played()[0].clip, "sound.pak/finish");
  EXPECT_FLOAT_EQ(output->played()[0].volume, 1.9f);
  EXPECT_EQ(output->played()[0].position, sound_point);
  EXPECT_EQ(output->played()[1].clip, "sound.pak/dot3");
  // No volume was passed for this sound, so 1 is the default.
  EXPECT_FLOAT_EQ(output->played()[1].volume, 1);
  EXPECT_EQ(output->played()[1].position, (Vec3{1, 2, 3}));
}

TEST_F(SilentOutput, KeepsOnlyTheLatestOneShots) {
  const auto clip = clip_of("sound.pak/button", 0.1);
  const std::size_t extra = 6;
  // The volume doubles as a serial number. With 6 sounds too many, numbers 0 to 5 are dropped and
  // the oldest one left is number 6.
  for (std::size_t i = 0; i < NullAudioBackend::remembered_sounds + extra; ++i) engine::play_at(clip, sound_point, float(i));
  ASSERT_EQ(output->played().size(), NullAudioBackend::remembered_sounds);
  EXPECT_FLOAT_EQ(output->played().front().volume, float(extra));
}

// The music player: a looping clip that is paused and resumed.
TEST_F(SilentOutput, LoopingSourcePlaysOnAndResumesWherePaused) {
  AudioSource music;
  music.set_clip(clip_of("music", 1.0));
  music.set_loop(true);
  EXPECT_FALSE(music.is_playing());  // not playing on creation
  // Asks the back end on each call, so it gives the place at that moment and not one saved
  // earlier.
  const auto time = [&] { return output->voice_time(music.voice()); };

  music.play();
  output->update(2.5f);
  EXPECT_TRUE(music.is_playing());  // past its length: it loops
  // 2.5 seconds into a clip of 1 second is two full rounds and a half.
  EXPECT_NEAR(time(), 0.5, 1e-6);

  music.pause();
  EXPECT_FALSE(music.is_playing());
  output->update(3.0f);  // time passes while paused: the place is kept
  music.play();
  EXPECT_TRUE(music.is_playing());
  output->update(0.25f);
  // 0.5 from before the pause and 0.25 since make 0.75. The 3 seconds in between must not count.
  EXPECT_NEAR(time(), 0.75, 1e-6);

  music.stop();
  EXPECT_FALSE(music.is_playing());
  // Stopping goes back to the start, where pausing kept the place.
  EXPECT_EQ(time(), 0);
}

TEST_F(SilentOutput, SourceThatDoesNotLoopStopsAtItsEndAndPlayStartsOver) {
  AudioSource source;
  source.set_clip(clip_of("sound.pak/scena", 0.5));
  source.play();
  output->update(0.3f);
  EXPECT_TRUE(source.is_playing());
  source.play();  // while playing: from the start again
  EXPECT_EQ(output->voice_time(source.voice()), 0);
  // The restart is what keeps this playing: 0.3 seconds since then is short of the clip's 0.5,
  // whereas 0.6 since the first play would be past its end. The next 0.3 does pass it.
  output->update(0.3f);
  EXPECT_TRUE(source.is_playing());
  output->update(0.3f);
  EXPECT_FALSE(source.is_playing());
}

TEST_F(SilentOutput, SettingsReachTheVoiceAndANewClipStopsIt) {
  AudioSource source;
  const auto first = clip_of("music", 1.0);
  source.set_clip(first);
  source.set_loop(true);
  source.play();
  source.set_volume(0.065f);  // the low music level, while playing
  source.set_position(Vec3{0, 0, -100});
  EXPECT_TRUE(source.is_playing());
  auto settings = output->voice_settings(source.voice());
  ASSERT_TRUE(settings);
  // Compares the shared pointers, so the voice must hold this very clip and not an equal one.
  EXPECT_EQ(settings->clip, first);
  EXPECT_FLOAT_EQ(settings->gain, 0.065f);
  EXPECT_TRUE(settings->loop);
  EXPECT_EQ(settings->position, (Vec3{0, 0, -100}));

  // The source was looping and would never have ended by itself, so only the change of clip can
  // have stopped it.
  source.set_clip(clip_of("other", 1.0));
  EXPECT_FALSE(source.is_playing());
}

TEST_F(SilentOutput, WithoutAClipNothingPlays) {
  AudioSource source;
  source.play();
  EXPECT_FALSE(source.is_playing());
}

TEST_F(SilentOutput, ASourceThatIsGoneReleasesItsVoice) {
  {
    AudioSource source;
    source.set_clip(clip_of("music", 1.0));
    source.play();
    EXPECT_EQ(output->voice_count(), 1u);
  }
  EXPECT_EQ(output->voice_count(), 0u);
}

// What a scenario test reads from the headless program's log.
TEST_F(SilentOutput, LogsEachSoundWhenAsked) {
  // Replaces the quiet back end from SetUp and points `output` at the new one. The log is cleared
  // afterwards so that only the lines of this test are matched.
  install(NullAudioBackend::Log::each_sound);
  engine::clear_log();
  engine::play_at(clip_of("sound.pak/finish", 0.5), sound_point, 1.9f);
  {
    AudioSource music;
    music.set_clip(clip_of("music", 1.0));
    music.set_loop(true);
    music.set_volume(0.26f);
    music.play();
    music.set_position(Vec3{1, 1, 1});  // moving a source is not worth a line
    music.pause();
    music.stop();
  }
  // Each setter before play writes a line with all the settings so far, so the volume stays 1
  // until it is set. The one-shot shows the 1.9 asked for, not the clamped gain. The source is
  // already gone by now, so its release must not have added a line either.
  EXPECT_THAT(engine::log_lines(), testing::ElementsAre("Sound sound.pak/finish volume 1.9",  //
                                                        "Audio source set music volume 1",
                                                        "Audio source set music volume 1 loop",
                                                        "Audio source set music volume 0.26 loop",
                                                        "Audio source play music volume 0.26 loop",
                                                        "Audio source pause music volume 0.26 loop",
                                                        "Audio source stop music volume 0.26 loop"));
}

TEST_F(SilentOutput, ReplacingTheOutputLeavesOldSourcesSilentButSafe) {
  AudioSource before;
  before.set_clip(clip_of("music", 1.0));
  // Holding the returned pointer keeps the old back end alive, so the two comparisons below are
  // between live objects. Locals are destroyed in reverse order, so it goes before the source
  // `before`, whose destructor must then do without it.
  const std::unique_ptr<engine::AudioBackend> replaced = engine::set_audio_output(nullptr);
  EXPECT_EQ(replaced.get(), output);
  EXPECT_NE(&engine::audio_output(), output);
  before.play();  // the new output has never heard of this voice
  EXPECT_FALSE(before.is_playing());
  // A source made after the change plays as usual, which shows that the silence above comes from
  // the old voice and not from the new output.
  AudioSource after;
  after.set_clip(clip_of("music", 1.0));
  after.play();
  EXPECT_TRUE(after.is_playing());
}

}  // namespace
