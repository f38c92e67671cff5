// What the OpenAL back end really plays, heard through OpenAL Soft's wave writer: the mixer runs
// in real time, so each case takes as long as its sounds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/host/openal/openal_audio.h"
#include "tests/audio/test_sounds.h"
#include "tests/host/openal/wave_capture.h"

namespace {

using audio_test::Burst;
using audio_test::WaveCapture;
using engine::AudioClip;
using engine::AudioClipPtr;
using engine::Vec3;

constexpr double tone_hz = 440;  // a whole number of periods in 0.1 s, so a loop of it is seamless
constexpr int tone_rate = audio_test::capture_rate;
constexpr double silence_threshold = 0.02;  // rms of a 10 ms window, of full scale
// The mixer starts and stops sounds on its own clock: a burst may be this much longer or shorter.
constexpr double timing_slack = 0.05;
// Where the game's camera is and where it plays every one-shot.
const Vec3 camera{0, 0, -100.1f};
const Vec3 sound_point{0, 0, -100};

AudioClipPtr tone(double seconds) {
  AudioClip clip;
  clip.name = "tone";
  clip.sample_rate = tone_rate;
  clip.channels = 1;
  clip.samples = audio_test::sine(tone_rate, 1, tone_hz, seconds);
  return std::make_shared<const AudioClip>(std::move(clip));
}

// Music longer than this is fed to its source while it plays: its queue holds no more.
constexpr double streamed_queue_seconds = 2;

// A tone as the music is kept: encoded, decoded as it plays.
AudioClipPtr streamed_tone(double seconds) {
  const auto file = audio_test::ogg_file(tone_rate, 1, audio_test::sine(tone_rate, 1, tone_hz, seconds));
  return engine::load_streamed_clip("streamed tone", file.data(), file.size());
}

// Sleeps, with the output updated every frame as the game's loop does (a streamed voice is fed then).
void wait(double seconds) {
  using Clock = std::chrono::steady_clock;
  constexpr double frame = 1.0 / 60;
  const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  while (Clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::duration<double>(frame));
    engine::audio_output().update(float(frame));
  }
}

void wait_until_quiet(const engine::AudioSource& source) {
  constexpr double poll = 0.01;
  constexpr int most_polls = 300;
  for (int i = 0; i < most_polls && source.is_playing(); ++i) wait(poll);
  EXPECT_FALSE(source.is_playing());
}

// A burst without its first and last windows, where the mixer fades in and out.
audio_test::Span inside(const AudioClip& recording, const Burst& b) {
  const std::size_t edge = std::size_t(0.02 * recording.sample_rate);
  return {recording.samples, 1, 0, b.first + edge, b.last - edge};
}

class OpenAlOutput : public testing::Test {
 protected:
  static void SetUpTestSuite() { WaveCapture::configure(); }
  void SetUp() override {
    engine::set_audio_output(engine::open_openal_audio());
    ASSERT_EQ(dynamic_cast<engine::NullAudioBackend*>(&engine::audio_output()), nullptr) << "OpenAL Soft opened no device";
    engine::audio_output().set_listener(camera);
    engine::clear_log();
  }
  void TearDown() override { engine::set_audio_output(nullptr); }

  // Closes the device, which finishes its file, and gives what it played.
  static AudioClip recording() {
    wait(0.1);  // the mixer's last periods
    engine::set_audio_output(nullptr);
    EXPECT_THAT(engine::log_lines(), testing::IsEmpty());  // AL refused nothing
    AudioClip out = WaveCapture::recorded();
    EXPECT_EQ(out.sample_rate, audio_test::capture_rate);
    EXPECT_EQ(out.channels, 1);
    return out;
  }
};

TEST_F(OpenAlOutput, OneShotSoundsForItsLengthAtItsPitch) {
  constexpr double length = 0.3;
  engine::play_at(tone(length), sound_point);
  wait(length + 0.1);
  const AudioClip heard = recording();

  const auto found = audio_test::bursts(heard.samples, heard.sample_rate, silence_threshold);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NEAR(found[0].seconds(heard.sample_rate), length, timing_slack);
  EXPECT_NEAR(audio_test::frequency(inside(heard, found[0]), heard.sample_rate), tone_hz, tone_hz * 0.02);
}

// More one-shots at once than there are sources for them: the latest cut earlier ones short.
TEST_F(OpenAlOutput, ManyOneShotsAtOnceShareTheSources) {
  constexpr int sounds = 12;
  constexpr double length = 0.1;
  const auto clip = tone(length);
  for (int i = 0; i < sounds; ++i) engine::play_at(clip, sound_point, 0.05f);
  wait(length + 0.1);
  engine::play_at(clip, sound_point);  // and the next one still plays
  wait(length + 0.05);
  const AudioClip heard = recording();
  const auto found = audio_test::bursts(heard.samples, heard.sample_rate, silence_threshold);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NEAR(found[1].seconds(heard.sample_rate), length, timing_slack);
}

// One-shots at 1, 0.5 and 1.9 (the loud sound level), then the music voice at 1: half the volume
// is half the loudness, the loud level is no louder than the clip, and the one-shot point in
// front of the camera is heard as loud as a voice on the listener.
TEST_F(OpenAlOutput, LoudnessFollowsTheVolumeUpToTheClipsOwn) {
  constexpr double length = 0.2;
  constexpr double gap = 0.15;
  const auto clip = tone(length);
  for (float volume : {1.0f, 0.5f, 1.9f}) {
    engine::play_at(clip, sound_point, volume);
    wait(length + gap);
  }
  engine::AudioSource voice;
  voice.set_clip(clip);
  voice.play();
  wait_until_quiet(voice);
  const AudioClip heard = recording();

  const auto found = audio_test::bursts(heard.samples, heard.sample_rate, silence_threshold);
  ASSERT_EQ(found.size(), 4u);
  const double full = audio_test::rms(inside(heard, found[0]));
  EXPECT_GT(full, 0.2);
  EXPECT_NEAR(audio_test::rms(inside(heard, found[1])) / full, 0.5, 0.025);
  EXPECT_NEAR(audio_test::rms(inside(heard, found[2])) / full, 1.0, 0.025);
  EXPECT_NEAR(audio_test::rms(inside(heard, found[3])) / full, 1.0, 0.025);
}

// The music player: a short clip looping, paused a while, resumed, stopped; decoded whole, or
// streamed as the music is, playing first for longer than its queue holds. The bursts are
// compared with the times the calls were really made, however late the sleeps wake.
class LoopingMusic : public OpenAlOutput, public testing::WithParamInterface<bool> {};

TEST_P(LoopingMusic, PlaysOnUntilPausedAndResumes) {
  using Clock = std::chrono::steady_clock;
  const auto seconds = [](Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); };
  constexpr double clip_length = 0.1;
  const bool streamed = GetParam();
  engine::AudioSource music;
  music.set_clip(streamed ? streamed_tone(clip_length) : tone(clip_length));
  ASSERT_TRUE(music.clip());
  EXPECT_EQ(music.clip()->streamed(), streamed);
  music.set_loop(true);
  music.set_volume(0.5f);

  music.play();
  const auto played = Clock::now();
  wait(streamed_queue_seconds + 0.5);
  EXPECT_TRUE(music.is_playing());
  music.pause();
  const auto paused = Clock::now();
  EXPECT_FALSE(music.is_playing());
  wait(0.3);
  music.play();
  const auto resumed = Clock::now();
  wait(0.25);
  music.stop();
  const auto stopped = Clock::now();
  EXPECT_FALSE(music.is_playing());
  const AudioClip heard = recording();

  const auto found = audio_test::bursts(heard.samples, heard.sample_rate, silence_threshold);
  ASSERT_EQ(found.size(), 2u);  // no gap at the loop point: one unbroken burst per play
  EXPECT_NEAR(found[0].seconds(heard.sample_rate), seconds(played, paused), timing_slack);
  EXPECT_NEAR(double(found[1].first - found[0].last) / heard.sample_rate, seconds(paused, resumed), timing_slack);
  EXPECT_NEAR(found[1].seconds(heard.sample_rate), seconds(resumed, stopped), timing_slack);
  EXPECT_NEAR(audio_test::frequency(inside(heard, found[0]), heard.sample_rate), tone_hz, tone_hz * 0.02);
}

INSTANTIATE_TEST_SUITE_P(DecodedWholeOrStreamed, LoopingMusic, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Streamed" : "Whole"; });

// Streamed music that does not loop plays once to its end, past what its queue holds, then is
// over; played again, it starts from the beginning.
TEST_F(OpenAlOutput, StreamedMusicPlaysToItsEndOnceAndAgainFromTheStart) {
  constexpr double length = streamed_queue_seconds + 0.6;
  engine::AudioSource music;
  music.set_clip(streamed_tone(length));
  music.play();
  wait(length + 0.2);
  EXPECT_FALSE(music.is_playing());
  music.play();
  wait(0.3);
  EXPECT_TRUE(music.is_playing());
  music.stop();
  const AudioClip heard = recording();

  const auto found = audio_test::bursts(heard.samples, heard.sample_rate, silence_threshold);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NEAR(found[0].seconds(heard.sample_rate), length, timing_slack);
  EXPECT_NEAR(found[1].seconds(heard.sample_rate), 0.3, timing_slack);
}

}  // namespace
