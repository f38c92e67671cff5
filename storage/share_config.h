#pragma once
// The preferences that belong to the device rather than to a player: the interface language, the
// music and sound-effect levels and the rating prompt's counters. Base of the configuration root.
#include <string_view>

#include "storage/settings_icon.h"

class ShareConfig {
 public:
  ShareConfig() = default;
  virtual ~ShareConfig() = default;

  // Levels of `music` and `sound` (the numbering is not in order of loudness).
  static constexpr int kLevelMiddle = 0, kLevelOff = 1, kLevelLow = 2, kLevelHigh = 3;

  int app_rate_later = 1;     // 1: the rating prompt may still be offered
  int app_version_rated = 0;  // setgg::VERSION_APP() once the user followed the rating link
  int music = kLevelMiddle;
  int sound = kLevelMiddle;

  // Chooses the language from the device, then reads the stored keys.
  void base_load();
  void base_save() const;

  static int lang() { return language_num; }

  void change_sound();
  float level_sound() const;
  SettingsIcon tex_sound() const;
  SettingsIcon tex_music() const;
  void change_music();
  // Applies the music level to the music player; `stop` pauses it whatever the level.
  void play_music(bool stop) const;

  bool rate_show() const;
  void rate_save();
  void rate_inc();

  // Something stored has changed since the last save.
  void mark_dirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }

 protected:
  bool dirty_ = false;

 private:
  struct Language {
    std::string_view code;
    bool chosen_from_device;
  };
  // The language codes in slot order; slots 5 and up are never chosen.
  static constexpr Language languages[10] = {
      {"en", false}, {"de", true},  {"es", true},  {"ru", true},  {"fr", true},
      {"pt", false}, {"jp", false}, {"cn", false}, {"tw", false}, {"ar", false},
  };
  static inline int language_num = 0;

  int rate_colored = 0;  // pictures completed since the counters began
  int rate_last = 0;     // rate_colored when the prompt was last offered
};
