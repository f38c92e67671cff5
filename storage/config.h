#pragma once
// The root of everything the game keeps between runs: the device preferences (ShareConfig), the
// player profiles with their settings and, per profile, the progress of every page opened. One
// object exists; the shell creates it, loads it at once and saves it on pause, resume and quit.
// Most of the game reads and changes settings and progress through the forwarding operations
// below, which act on the current profile and its current page.
//
// Saving rebuilds the whole stored state in memory and writes it in one atomic step, so a crash
// or a full disk keeps the previous save. Between the pause/quit saves, changes are marked with
// mark_dirty() (the setters here do it) and save_if_due() saves them at most once a second.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/colour32.h"
#include "storage/ini_file.h"
#include "storage/settings_icon.h"
#include "storage/share_config.h"

class Config : public ShareConfig {
 public:
  class Dots;
  class UinPiece;
  class Scores;
  class Tubes;
  class Page;
  class User;

  static constexpr int const_version = 2;  // format version written at every save
  // INI tables of editions that keep their state in files: made at every load and every save.
  static inline IniFile ini_s;  // writer
  static inline IniFile ini_l;  // reader

  // Profile 0 "Player" with page 1; nothing is read until load().
  Config();
  ~Config() override;
  Config(const Config&) = delete;
  Config& operator=(const Config&) = delete;

  void load();
  // Writes everything; false (logged) when the store could not be written, the previous save kept.
  bool save();
  // Saves when something changed and the last attempt of save_if_due was at least a second ago;
  // true when that save was written. Changes stay marked until a save of them is written.
  bool save_if_due(double now_seconds);

  void create_user(const std::string& name);
  // Makes profile `id` current; when there is none, creates a profile "Player" with the next id.
  void set_user(int id);
  void load_user(int id);
  User& user() { return *user_; }
  const User& user() const { return *user_; }
  int user_count() const { return int(users_.size()); }

  // Settings of the current profile.
  bool small() const;
  void mode(int mode);
  int mode() const;
  void dot_color(int dot_color);
  int dot_color() const;
  void dot_shape(int dot_shape);
  int dot_shape() const;
  int small_kids() const;
  void small_kids(int small_kids);
  int difficulty() const;
  void change_difficulty();
  SettingsIcon tex_difficulty() const;
  int hint() const;
  void change_hint();
  SettingsIcon tex_hint() const;
  int math() const;
  // Any value that is not a set of operations (0, negative, too large) stores the default set.
  void math(std::int64_t math);
  bool show_ad() const;
  void change_ad();

  // Progress of the current page.
  void set_page(int page);
  int get_page() const;
  int page_state(int page) const;
  void set_dot(int dot);
  int get_dot() const;
  bool show_colors() const;
  void set_color(int uin, Colour32 color, int color_uin);
  Colour32 get_color(int uin) const;
  bool get_color_state(int uin) const;
  bool is_clean() const;
  void clean();
  void set_const_color(int uin, int r, int g, int b);
  void set_custom_color(int uin, Colour32 color);
  Colour32 get_custom_color(int uin) const;
  bool exist_custom_colors() const;
  void reset_custom_colors();

 private:
  std::vector<std::unique_ptr<User>> users_;  // a profile's id is its position
  User* user_ = nullptr;
  std::optional<double> last_timed_save_;
};
