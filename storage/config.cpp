/*
 * Moves the whole stored state between the store and the profiles in memory, and passes the game's
 * calls on to the current profile. Loading runs from the base-class preferences through the
 * profiles to their pages, and saving walks the same tree after emptying the key set. `user_`
 * decides where forwarded calls land, so it must point at a live profile at any time. The
 * forwarded setters mark the state as changed; save_if_due() checks that mark and a written save()
 * clears it.
 */
#include "storage/config.h"

#include "engine/core/log.h"
#include "storage/checked_load.h"
#include "storage/config_user.h"
#include "storage/stored_values.h"
#include "storage/stored_version.h"

namespace {
// save_if_due saves at most this often.
constexpr double kSecondsBetweenSaves = 1.0;
// INI editions read their state from one file and write it to another.
constexpr const char* kIniReadFile = "platform/state";
constexpr const char* kIniWriteFile = "state/state";

bool in_files() { return l::backend() == l::Backend::ini_files; }
}  // namespace

// No profile exists yet, so the lookup in set_user() fails and "Player" is created with id 0. This
// makes `user_` valid before load().
Config::Config() { set_user(0); }

// Defined here because config_user.h makes User complete; the header only declares it, and
// unique_ptr cannot delete an incomplete type.
Config::~Config() = default;

// ---- Life cycle

void Config::load() {
  if (in_files()) ini_l = IniFile(kIniReadFile);
  stored::give_up_unreadable_versions();
  base_load();
  // Profile 0 is there even when the count says none.
  const int count = stored::count_covering_records("u_count", stored::load_count("u_count", 1), [](int id) {
    // Profile 0 counts even without keys. With u_count=1 but u2_p_count stored, the count becomes
    // 3 and profiles 0, 1 and 2 are loaded.
    const std::string p = profile_prefix(id);
    return id == 0 || l::has_int(p + "id") || l::has_int(p + "p_count");
  });
  // Ascending order matters: set_user() appends a missing profile at the next position, so id and
  // position agree only when the lower ids came first.
  for (int id = 0; id < count; ++id) load_user(id);
  int current = l::load_int("u_id", 0);
  // Checked here because set_user() would answer an unknown id by creating another "Player".
  if (current < 0 || current >= user_count()) {
    engine::log_line("Stored profile u_id=" + std::to_string(current) + " does not exist; using profile 0");
    current = 0;
  }
  set_user(current);
  dirty_ = false;
}

// A direct call ignores both the change mark and the one-second limit. It leaves
// `last_timed_save_` alone, so it does not delay the next timed save.
bool Config::save() {
  // The whole key set is built afresh in memory, so keys the objects no longer produce are gone,
  // and then written in one atomic step.
  if (in_files()) {
    ini_s.init();
  } else {
    l::prefs().delete_all();
  }
  l::save_int("version", const_version);
  base_save();
  l::save_int("u_id", user_->id);
  l::save_int("u_count", user_count());
  for (const auto& u : users_) u->save();
  // A write that failed (logged by the writer) leaves the changes waiting for the next attempt.
  const bool written = in_files() ? ini_s.save(kIniWriteFile) : l::prefs().write_to_disk();
  if (written) dirty_ = false;
  return written;
}

bool Config::save_if_due(double now_seconds) {
  if (!dirty_) return false;
  if (last_timed_save_ && now_seconds - *last_timed_save_ < kSecondsBetweenSaves) return false;
  // Noted before the attempt, so a failing store is tried once a second and not on each call:
  // after a failure at 10.0, a call at 10.4 returns false and one at 11.0 tries again.
  last_timed_save_ = now_seconds;
  return save();
}

// ---- Profiles

void Config::create_user(const std::string& name) {
  // Profiles are held by pointer, so growing the vector does not move the User objects that
  // `user_` or a caller refers to.
  users_.push_back(std::make_unique<User>(name));
  user_ = users_.back().get();
  user_->id = user_count() - 1;
}

// The requested id is not kept when it is unknown: set_user(7) with two profiles creates profile
// 2.
void Config::set_user(int id) {
  if (id >= 0 && id < user_count()) {
    user_ = users_[std::size_t(id)].get();
  } else {
    create_user("Player");
  }
}

void Config::load_user(int id) {
  set_user(id);
  user_->load();
}

// ---- Settings of the current profile

bool Config::small() const { return user_->small(); }
int Config::mode() const { return user_->mode(); }
int Config::dot_color() const { return user_->dot_color(); }
int Config::dot_shape() const { return user_->dot_shape(); }
int Config::small_kids() const { return user_->small_kids(); }
int Config::difficulty() const { return user_->difficulty(); }
SettingsIcon Config::tex_difficulty() const { return user_->tex_difficulty(); }
int Config::hint() const { return user_->hint(); }
SettingsIcon Config::tex_hint() const { return user_->tex_hint(); }
int Config::math() const { return user_->math(); }
bool Config::show_ad() const { return user_->show_ad(); }

// The mark is set here and not in User, so code that changes a profile through user() has to call
// mark_dirty() itself.
void Config::mode(int mode) { user_->mode(mode); mark_dirty(); }
void Config::dot_color(int dot_color) { user_->dot_color(dot_color); mark_dirty(); }
void Config::dot_shape(int dot_shape) { user_->dot_shape(dot_shape); mark_dirty(); }
void Config::small_kids(int small_kids) { user_->small_kids(small_kids); mark_dirty(); }
void Config::change_difficulty() { user_->change_difficulty(); mark_dirty(); }
void Config::change_hint() { user_->change_hint(); mark_dirty(); }
// The 64-bit parameter lets a product too large for int reach the range check in User::math()
// unaltered.
void Config::math(std::int64_t math) { user_->math(math); mark_dirty(); }
void Config::change_ad() { user_->change_ad(); mark_dirty(); }

// ---- Progress of the current page

int Config::get_page() const { return user_->get_page(); }
int Config::page_state(int page) const { return user_->page_state(page); }
int Config::get_dot() const { return user_->page().get_dot(); }
bool Config::show_colors() const { return user_->page().show_colors(); }
Colour32 Config::get_color(int uin) const { return user_->page().get_color(uin); }
bool Config::get_color_state(int uin) const { return user_->page().get_color_state(uin); }
bool Config::is_clean() const { return user_->page().is_clean(); }
Colour32 Config::get_custom_color(int uin) const { return user_->get_custom_color(uin); }
bool Config::exist_custom_colors() const { return user_->exist_custom_colors(); }
void Config::set_const_color(int uin, int r, int g, int b) { user_->set_const_color(uin, r, g, b); mark_dirty(); }

void Config::set_page(int page) { user_->set_page(page); mark_dirty(); }
void Config::set_dot(int dot) { user_->page().set_dot(dot); mark_dirty(); }
void Config::set_color(int uin, Colour32 color, int color_uin) { user_->page().set_color(uin, color, color_uin); mark_dirty(); }
void Config::clean() { user_->page().clean(); mark_dirty(); }
void Config::set_custom_color(int uin, Colour32 color) { user_->set_custom_color(uin, color); mark_dirty(); }
void Config::reset_custom_colors() { user_->reset_custom_colors(); mark_dirty(); }
