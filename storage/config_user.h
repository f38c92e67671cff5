#pragma once
// A player profile: the play settings chosen in the settings menu and the progress of every page
// the profile has opened, one of them current. Profile 0's keys have no prefix, profile n's begin
// with "u<n>_".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "storage/config.h"
#include "storage/config_page.h"

class Config::User {
 public:
  static constexpr int kFirstPage = 1, kLastPage = 25;
  static constexpr int kDefaultMath = 33;  // addition and subtraction up to 20
  // The largest set of arithmetic operations: one of each exclusive range, multiplication, division.
  static constexpr std::int64_t kLargestMath = 5 * 13 * 17 * 19;

  // A new profile: mode 1, dot colour 1, dot shape 1, page 1, the screen's defaults.
  explicit User(std::string name);
  User(const User&) = delete;
  User& operator=(const User&) = delete;

  int id = 0;
  std::string name;
  int scores = 0;
  bool small_v = false;
  int mode_v = 1;
  int dot_color_v = 1;
  int dot_shape_v = 1;
  int small_kids_v = 0;
  int difficulty_v = 0;
  int hint_v = 0;
  // Product of the primes of the enabled arithmetic operations. A new profile starts with the
  // default set: 0 would count as every operation enabled.
  int math_v = kDefaultMath;

  std::string prefix() const;

  bool small() const { return small_v; }
  void small(bool small) { small_v = small; }
  void mode(int mode);
  int mode() const { return mode_v; }
  void difficulty(int difficulty);
  int difficulty() const { return difficulty_v; }
  void change_difficulty();
  SettingsIcon tex_difficulty() const;
  int hint() const { return hint_v; }
  void change_hint() { hint_v = hint_v == 1 ? 0 : 1; }
  SettingsIcon tex_hint() const { return hint_v == 1 ? SettingsIcon::hint_on : SettingsIcon::hint_off; }
  int math() const { return math_v; }
  void math(std::int64_t math);
  bool show_ad() const;
  void change_ad() { ad = ad == 1 ? 0 : 1; }
  int dot_color() const { return dot_color_v; }
  void dot_color(int dot_color) { dot_color_v = dot_color; }
  int dot_shape() const { return dot_shape_v; }
  void dot_shape(int dot_shape) { dot_shape_v = dot_shape; }
  int small_kids() const { return small_kids_v; }
  void small_kids(int small_kids) { small_kids_v = small_kids; }

  // Makes page `id` current (1 for an id outside the pages), creating its record on first use.
  void set_page(int id);
  int get_page() const { return page_->id; }
  Page& page() { return *page_; }
  const Page& page() const { return *page_; }
  int page_by_id(int id) const;
  int get_dot(int id) const;
  // 0: never opened, or no dot joined in a mode with dots; else 1, 2, 3 for 0, 1-3, 4+ regions coloured.
  int page_state(int id) const;
  void load_page(const std::string& p, int id, int i);
  void clear_scores(bool load) { page_->scores().clear_scores(load); }
  Tubes& get_tube() { return page_->tube; }
  void set_const_color(int uin, int r, int g, int b);
  void set_custom_color(int uin, Colour32 color) { page_->tube.set_custom_color(uin, color); }
  Colour32 get_custom_color(int uin) const { return page_->tube.get_custom_color(uin); }
  bool exist_custom_colors() const { return page_->tube.exist_custom_colors(); }
  void reset_custom_colors() { page_->tube.reset_custom_colors(); }

  void load_default();
  void load();
  void save() const;

 private:
  int ad = 1;  // cross-promotion: 1 shows it
  std::vector<std::unique_ptr<Page>> pages;  // in order of first opening
  Page* page_ = nullptr;
};

// The dot colour of a profile whose stored one is missing, by edition.
int edition_dot_color();

// The start of the keys of profile `id`: "" for profile 0, "u<id>_" for the others.
std::string profile_prefix(int id);
