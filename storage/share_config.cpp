/*
 * Steps the music and sound levels, maps them to volumes and icons, and works out when the rating
 * prompt is due. base_load fills the fields from the stored keys and base_save writes them back;
 * the methods that change a field in between set the dirty flag, which base_save leaves set. Music
 * reaches the player through storage_hooks, which may give no player.
 */
#include "storage/share_config.h"

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

#include "engine/core/device.h"
#include "switches/setgg.h"
#include "storage/checked_load.h"
#include "storage/game_hooks.h"
#include "storage/stored_values.h"

namespace {

struct Level {
  float effect_factor;  // sound effects' volume factor (effects are not played at all when off)
  float music_volume;   // not used when off: the music is paused
  SettingsIcon sound_icon, music_icon;
};

// Indexed by the stored level, so the rows must follow the numbering of kLevelMiddle, kLevelOff,
// kLevelLow and kLevelHigh; reordering them would change what saved numbers mean.
constexpr Level kLevels[] = {
    {1.0f, 0.26f, SettingsIcon::sound_l2, SettingsIcon::music_l2},         // middle
    {1.0f, 0.0f, SettingsIcon::sound_off, SettingsIcon::music_off},        // off
    {0.5f, 0.065f, SettingsIcon::sound_l1, SettingsIcon::music_l1},        // low
    {2.0f, 0.46799996f, SettingsIcon::sound_l3, SettingsIcon::music_l3},  // high
};
constexpr int kLevelCount = int(std::size(kLevels));
// The level the buttons step to from each level: middle, high, off, low, middle again.
constexpr int kNextLevel[kLevelCount] = {3, 2, 0, 1};

bool is_level(int v) { return v >= 0 && v < kLevelCount; }
// A number outside the table is returned unchanged, which also keeps the lookup in bounds.
int next_level(int v) { return is_level(v) ? kNextLevel[v] : v; }

// The rating prompt: first due after this many pictures, then again after this many more.
constexpr int kFirstRatingAfter = 3;
constexpr int kNextRatingAfter = 8;

// The language part of a code such as "de-AT" or "pt_BR".
std::string_view primary_language(std::string_view code) { return code.substr(0, code.find_first_of("-_")); }

}  // namespace

void ShareConfig::base_load() {
  const std::string_view device_language = primary_language(engine::device().language);
  // With "de-AT" the part "de" selects slot 1. "pt-BR" matches no selectable slot, so
  // language_num, shared by all instances, keeps its earlier value, 0 at first.
  for (int i = 0; i < int(std::size(languages)); ++i)
    if (languages[i].chosen_from_device && languages[i].code == device_language) language_num = i;

  music = stored::load_in_range("music", 0, kLevelCount - 1, kLevelMiddle);
  sound = stored::load_in_range("sound", 0, kLevelCount - 1, kLevelMiddle);
  app_rate_later = l::load_int("app_rate_later", 1);
  app_version_rated = l::load_int("app_version_rated", 0);
  rate_colored = l::load_int("rate_colored", 0);
  rate_last = l::load_int("rate_last", 0);
}

void ShareConfig::base_save() const {
  l::save_int("music", music);
  l::save_int("sound", sound);
  l::save_int("app_rate_later", app_rate_later);
  l::save_int("app_version_rated", app_version_rated);
  l::save_int("rate_colored", rate_colored);
  l::save_int("rate_last", rate_last);
}

void ShareConfig::change_sound() {
  sound = next_level(sound);
  mark_dirty();
}

float ShareConfig::level_sound() const { return is_level(sound) ? kLevels[sound].effect_factor : 1.0f; }

SettingsIcon ShareConfig::tex_sound() const {
  return is_level(sound) ? kLevels[sound].sound_icon : SettingsIcon::sound_off;
}

SettingsIcon ShareConfig::tex_music() const {
  return is_level(music) ? kLevels[music].music_icon : SettingsIcon::music_off;
}

void ShareConfig::change_music() {
  music = next_level(music);
  mark_dirty();
  play_music(false);
}

void ShareConfig::play_music(bool stop) const {
  MusicOutput* out = storage_hooks().music();
  if (!out) return;
  if (music == kLevelOff || stop) {
    if (out->playing()) out->pause();
    return;
  }
  if (!is_level(music)) return;
  // The volume is set before play, so music resumes at the new level; if it is already playing,
  // only the volume changes.
  out->set_volume(kLevels[music].music_volume);
  if (!out->playing()) out->play();
}

bool ShareConfig::rate_show() const {
  // Widened to 64 bits because both counters come from storage and their difference may not fit an
  // int.
  const std::int64_t since_last = std::int64_t(rate_colored) - rate_last;
  // With rate_last 0 the prompt is due from 3 pictures on; once rate_save has recorded 3, it is
  // due again at 11.
  return app_rate_later == 1 &&
         ((rate_last < kFirstRatingAfter && rate_colored >= kFirstRatingAfter) || since_last >= kNextRatingAfter);
}

void ShareConfig::rate_save() {
  rate_last = rate_colored;
  mark_dirty();
}

void ShareConfig::rate_inc() {
  // Counting stops at the largest int, since one more would overflow.
  if (!setgg::RATE() || rate_colored == std::numeric_limits<int>::max()) return;
  ++rate_colored;
  mark_dirty();
}
