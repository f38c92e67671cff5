/*
 * Checks ShareConfig: the language choice, the music and sound levels with their volumes and
 * icons, and when the rating prompt is due. Settings travel through base_save and base_load to the
 * preferences store that the fixture opened; here prefs is the ShareConfig under test, while
 * l::prefs() is that store. Music is reached through a storage hook, where tests install a fake
 * player that records what it is told. The rating tests plant their counters in the store before
 * loading.
 */
#include "storage/share_config.h"

#include <cstring>

#include "switches/setgg.h"

#include "tests/storage/store_fixture.h"

namespace {

using SharedPrefs = StoreTest;

// The volume starts at -1 so that an untouched player can be told from one set to a real volume.
// Play and pause update is_playing, so later calls see the effect of earlier ones.
struct FakeMusic : MusicOutput {
  bool is_playing = false;
  float volume = -1;
  int pauses = 0, plays = 0;
  bool playing() const override { return is_playing; }
  void pause() override { is_playing = false; ++pauses; }
  void play() override { is_playing = true; ++plays; }
  void set_volume(float v) override { volume = v; }
};

// The order of steps matters: lang() is static and keeps its value when the device language is not
// matched. The loop therefore expects the 1 left by "de-AT", which also shows that a region suffix
// does not prevent a match.
TEST_F(SharedPrefs, FreshInstallTakesTheLanguageFromTheDevice) {
  ShareConfig prefs;
  engine::device().language = "fr";
  prefs.base_load();
  EXPECT_EQ(ShareConfig::lang(), 4);
  EXPECT_EQ(prefs.music, ShareConfig::kLevelMiddle);
  EXPECT_EQ(prefs.sound, ShareConfig::kLevelMiddle);
  EXPECT_EQ(prefs.app_rate_later, 1);
  engine::device().language = "de-AT";
  prefs.base_load();
  EXPECT_EQ(ShareConfig::lang(), 1);
  for (const char* never_chosen : {"en", "pt", "xx", ""}) {
    engine::device().language = never_chosen;
    prefs.base_load();
    EXPECT_EQ(ShareConfig::lang(), 1) << never_chosen;  // left as it was
  }
  engine::device().language = "ru";
  prefs.base_load();
  EXPECT_EQ(ShareConfig::lang(), 3);
  engine::device().language = "es";
  prefs.base_load();
  EXPECT_EQ(ShareConfig::lang(), 2);
}

// Level numbers do not follow loudness: 0 is middle, 1 off, 2 low and 3 high. Starting from
// middle, the presses give 3, 1, 2 and 0.
TEST_F(SharedPrefs, FourPressesReturnToTheStartPassingHighOffLow) {
  ShareConfig prefs;
  std::vector<int> seen;
  for (int i = 0; i < 4; ++i) {
    prefs.change_sound();
    seen.push_back(prefs.sound);
  }
  EXPECT_EQ(seen, (std::vector<int>{3, 1, 2, 0}));
  EXPECT_TRUE(prefs.dirty());
}

struct LevelCase {
  int level;
  float effect;
  SettingsIcon sound_icon, music_icon;
};

class Levels : public testing::TestWithParam<LevelCase> {};

TEST_P(Levels, GiveFactorAndIcons) {
  ShareConfig prefs;
  // Setting the fields directly bypasses base_load, which would turn 7 or -1 into 0 before the
  // functions under test saw it.
  prefs.sound = prefs.music = GetParam().level;
  EXPECT_FLOAT_EQ(prefs.level_sound(), GetParam().effect);
  EXPECT_EQ(prefs.tex_sound(), GetParam().sound_icon);
  EXPECT_EQ(prefs.tex_music(), GetParam().music_icon);
}

// Off has the same factor as middle, 1.0, so the factor alone does not tell that sound is off; the
// icon does. Levels outside the table behave like off.
INSTANTIATE_TEST_SUITE_P(Table, Levels,
                         testing::Values(LevelCase{0, 1.0f, SettingsIcon::sound_l2, SettingsIcon::music_l2},
                                         LevelCase{1, 1.0f, SettingsIcon::sound_off, SettingsIcon::music_off},
                                         LevelCase{2, 0.5f, SettingsIcon::sound_l1, SettingsIcon::music_l1},
                                         LevelCase{3, 2.0f, SettingsIcon::sound_l3, SettingsIcon::music_l3},
                                         LevelCase{7, 1.0f, SettingsIcon::sound_off, SettingsIcon::music_off},
                                         LevelCase{-1, 1.0f, SettingsIcon::sound_off, SettingsIcon::music_off}));

TEST_F(SharedPrefs, MusicFollowsTheLevel) {
  FakeMusic music;
  storage_hooks().music = [&] { return &music; };
  ShareConfig prefs;
  prefs.play_music(false);
  EXPECT_FLOAT_EQ(music.volume, 0.26f);
  EXPECT_TRUE(music.is_playing);
  prefs.change_music();  // high
  EXPECT_EQ(prefs.music, 3);
  std::uint32_t bits;
  // Copying the bytes compares the volume bit for bit, where EXPECT_FLOAT_EQ would accept a nearby
  // value.
  std::memcpy(&bits, &music.volume, 4);
  EXPECT_EQ(bits, 0x3EEF9DB1u);
  EXPECT_EQ(music.plays, 1);  // already playing: not started again
  prefs.change_music();  // off
  EXPECT_FALSE(music.is_playing);
  prefs.change_music();  // low
  EXPECT_FLOAT_EQ(music.volume, 0.065f);
  EXPECT_TRUE(music.is_playing);
  prefs.play_music(true);
  EXPECT_FALSE(music.is_playing);
}

// Level 7 has no successor in the cycle, so it stays 7 and the player gets no call at all.
TEST_F(SharedPrefs, UnknownMusicLevelLeavesThePlayerAlone) {
  FakeMusic music;
  storage_hooks().music = [&] { return &music; };
  ShareConfig prefs;
  prefs.music = 7;
  prefs.change_music();
  EXPECT_EQ(prefs.music, 7);
  EXPECT_EQ(music.volume, -1);
  EXPECT_EQ(music.plays + music.pauses, 0);
}

TEST_F(SharedPrefs, NoMusicObjectIsNotAnError) {
  ShareConfig prefs;
  prefs.change_music();
  prefs.play_music(false);
  EXPECT_TRUE(engine::log_lines().empty());
}

// A bad stored level is replaced by middle, and the log names both key and value.
TEST_F(SharedPrefs, StoredLevelOutsideTheTableLoadsAsMiddle) {
  l::save_int("music", 7);
  l::save_int("sound", -2);
  ShareConfig prefs;
  prefs.base_load();
  EXPECT_EQ(prefs.music, 0);
  EXPECT_EQ(prefs.sound, 0);
  EXPECT_TRUE(logged("music=7"));
  EXPECT_TRUE(logged("sound=-2"));
}

// The two rate counters are written even though the test never sets them. The levels and
// app_rate_later differ from their fresh values, so a field that failed to load would show.
TEST_F(SharedPrefs, KeysRoundTripInOrder) {
  ShareConfig prefs;
  prefs.music = 2;
  prefs.sound = 1;
  prefs.app_rate_later = 0;
  prefs.app_version_rated = 1;
  prefs.base_save();
  std::vector<std::string> keys;
  for (const auto& e : l::prefs().entries()) keys.push_back(e.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"music", "sound", "app_rate_later", "app_version_rated", "rate_colored",
                                            "rate_last"}));
  ShareConfig back;
  back.base_load();
  EXPECT_EQ(back.music, 2);
  EXPECT_EQ(back.sound, 1);
  EXPECT_EQ(back.app_rate_later, 0);
  EXPECT_EQ(back.app_version_rated, 1);
}

struct RateCase {
  int later, colored, last;
  bool show;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// base beside the one in StoreTest.
class RatePrompt : public StoreTest, public testing::WithParamInterface<RateCase> {};

TEST_P(RatePrompt, IsDueAfterThreePicturesThenEightMore) {
  l::save_int("app_rate_later", GetParam().later);
  l::save_int("rate_colored", GetParam().colored);
  l::save_int("rate_last", GetParam().last);
  ShareConfig prefs;
  prefs.base_load();
  EXPECT_EQ(prefs.rate_show(), GetParam().show);
}

// With later at 0 the prompt never shows. Otherwise the first one is due at 3 pictures and the
// next at 8 past the last: with last at 3, 10 is too few and 11 is enough. In the row with the
// largest count and the smallest last, the difference does not fit an int; wrapped to 32 bits it
// would be -1 and hide the prompt.
INSTANTIATE_TEST_SUITE_P(Table, RatePrompt,
                         testing::Values(RateCase{1, 0, 0, false}, RateCase{1, 2, 0, false}, RateCase{1, 3, 0, true},
                                         RateCase{1, 3, 3, false}, RateCase{1, 10, 3, false},
                                         RateCase{1, 11, 3, true}, RateCase{0, 3, 0, false},
                                         RateCase{0, 100, 0, false},
                                         RateCase{1, 2147483647, -2147483647 - 1, true},  // no overflow
                                         RateCase{1, -2147483647 - 1, 2147483647, false}));

// rate_save takes the current 3 as the new starting point, so the prompt goes quiet at once. The
// last check asks the build's own switch, so it holds whether or not rate_inc counts there.
TEST_F(SharedPrefs, RateSaveWaitsForEightMore) {
  l::save_int("rate_colored", 3);
  ShareConfig prefs;
  prefs.base_load();
  ASSERT_TRUE(prefs.rate_show());
  prefs.rate_save();
  EXPECT_FALSE(prefs.rate_show());
  prefs.rate_inc();  // counted only where the store allows rating
  prefs.base_save();
  EXPECT_EQ(l::load_int("rate_colored", 0), setgg::RATE() ? 4 : 3);
}

}  // namespace
