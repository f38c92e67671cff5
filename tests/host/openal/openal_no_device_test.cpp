// Without a sound device the game runs the same, unheard.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/core/log.h"
#include "engine/host/openal/openal_audio.h"

namespace {

TEST(OpenAlWithoutDevice, FallsBackToSilenceWithOneLogLine) {
  // OpenAL Soft reads this once, on the first AL call: no driver by that name, so no device.
  setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
  engine::clear_log();
  engine::set_audio_output(engine::open_openal_audio());
  EXPECT_NE(dynamic_cast<engine::NullAudioBackend*>(&engine::audio_output()), nullptr);
  EXPECT_THAT(engine::log_lines(), testing::ElementsAre("No sound device could be opened: the game plays silently"));

  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = "music";
  clip->sample_rate = 22050;
  clip->channels = 1;
  clip->samples.assign(22050, 0);
  engine::AudioSource music;
  music.set_clip(clip);
  music.set_loop(true);
  music.play();
  EXPECT_TRUE(music.is_playing());
  engine::play_at(clip, {0, 0, -100}, 0.5f);
  EXPECT_EQ(engine::log_lines().size(), 1u);  // the silent output itself stays quiet
  engine::set_audio_output(nullptr);
}

}  // namespace
