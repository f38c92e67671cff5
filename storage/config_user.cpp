/*
 * Holds one profile's settings and pages and translates them to and from the keyed store.
 * set_page() finds or creates a page record and starts or continues its attempt, while mode() and
 * difficulty() pass the selection on to the pages so that they all show the same one. load() reads
 * the pages first, then the settings, replaces values it cannot use and ends with the screen
 * defaults. `page_` must point into `pages`, which the constructor ensures by opening the first
 * page.
 */
#include "storage/config_user.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "switches/setgg.h"
#include "storage/checked_load.h"
#include "storage/game_hooks.h"
#include "storage/stored_values.h"

namespace {

constexpr int kDifficulties = Config::Page::kDifficulties;
constexpr int kDotColours = 5;  // 0..3 fixed colours, 4 a random colour per dot
constexpr int kDotShapes = 4;   // heart, star, circle, hexagon
constexpr int kDefaultDotShape = 2;
constexpr const char* kDefaultName = "Player";

// A phone held sideways: screens shorter than this many inches and wider than this ratio get the
// compact layout.
constexpr float kSmallScreenInches = 3.5f;
constexpr float kSmallScreenRatio = 1.453012f;

struct EditionDotColour {
  const char* product;
  int dot_color;
};
constexpr EditionDotColour kEditionDotColours[] = {
    {"DOTS_BRELLE", 0}, {"DOTS_QUORIN", 2}, {"DOTS_SAFFEL", 3}, {"DOTS_DRUMIK", 1}};

// The bound is 5 * 13 * 17 * 19 = 20995, which fits an int, so math() can narrow a checked value
// without loss.
bool valid_math(std::int64_t math) { return math > 0 && math <= Config::User::kLargestMath; }

}  // namespace

int edition_dot_color() {
  for (const EditionDotColour& e : kEditionDotColours)
    if (setgg::PRODUCT() == e.product) return e.dot_color;
  return 0;
}

Config::User::User(std::string name_) : name(std::move(name_)) {
  // Gives `page_` its first target. Until then it is null, and page(), get_page() and save() would
  // dereference it.
  set_page(kFirstPage);
  load_default();
}

// A free function because Config::load() looks for the keys of profiles that do not exist as
// objects yet. The page count is "p_count" for profile 0 and "u2_p_count" for profile 2.
std::string profile_prefix(int id) {
  if (id == 0) return "";
  std::string p = "u";  // built step by step: g++ 12 warns wrongly about "u" + std::to_string(id)
  p += std::to_string(id);
  p += '_';
  return p;
}

std::string Config::User::prefix() const { return profile_prefix(id); }

// Switches every page, not just the current one, because get_dot() and page_state() ask other
// pages for their progress in the selected mode.
void Config::User::mode(int mode) {
  for (auto& p : pages) p->mode(mode, difficulty_v);
  mode_v = mode;
}

void Config::User::difficulty(int difficulty) {
  difficulty_v = difficulty;
  for (auto& p : pages) p->mode(mode_v, difficulty_v);
}

void Config::User::change_difficulty() {
  // Steps 0, 1, 2 and back to 0; a value outside that range also goes to 0.
  difficulty(difficulty_v >= 0 && difficulty_v < kDifficulties - 1 ? difficulty_v + 1 : 0);
}

SettingsIcon Config::User::tex_difficulty() const {
  switch (difficulty_v) {
    case 1: return SettingsIcon::difficulty_l2;
    case 2: return SettingsIcon::difficulty_l3;
    default: return SettingsIcon::difficulty_l1;
  }
}

// 20995 is kept, while 0, -4 and 20996 all become 33.
void Config::User::math(std::int64_t math) { math_v = valid_math(math) ? int(math) : kDefaultMath; }

bool Config::User::show_ad() const { return ad == 1 && setgg::AD(); }

void Config::User::set_page(int id_) {
  if (id_ < kFirstPage || id_ > kLastPage) id_ = kFirstPage;
  const int at = page_by_id(id_);
  if (at >= 0) {
    page_ = pages[std::size_t(at)].get();
  } else {
    // The new page starts with the profile's mode and difficulty, so it agrees with the others.
    // Pages are held by pointer, so growing the vector does not move existing ones.
    pages.push_back(std::make_unique<Page>(mode_v, difficulty_v));
    page_ = pages.back().get();
    page_->id = id_;
  }
  // Runs even when the page was already current. Dots or regions in the selected mode mean the
  // attempt goes on; otherwise a new one starts.
  page_->scores().clear_scores(!page_->is_clean());
}

int Config::User::page_by_id(int id_) const {
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i]->id == id_) return int(i);
  return -1;
}

int Config::User::get_dot(int id_) const {
  const int at = page_by_id(id_);
  return at < 0 ? 0 : pages[std::size_t(at)]->get_dot();
}

int Config::User::page_state(int id_) const {
  const int at = page_by_id(id_);
  if (at < 0) return 0;
  const Page& p = *pages[std::size_t(at)];
  // Mode 3 is exempt because get_dot() gives 0 there, which would make every page look unopened.
  if (mode_v != Page::kColouringOnly && p.get_dot() == 0) return 0;
  const int coloured = p.colored_quantity();
  if (coloured == 0) return 1;
  return coloured <= 3 ? 2 : 3;
}

// set_page() has to come first, since it makes the page that load() fills current. `id_` is the
// page's number and `i` its position in the store: page 12 may well be record 0.
void Config::User::load_page(const std::string& p, int id_, int i) {
  set_page(id_);
  page_->load(p, i);
}

void Config::User::set_const_color(int uin, int r, int g, int b) {
  // The components are expected in 0..255, as the conversion keeps only the low eight bits and 256
  // would become 0. The final `false` picks the constant list, which is neither stored nor
  // counted.
  page_->tube.set_const_color(uin, Colour32{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 255}, false);
}

void Config::User::load_default() {
  const engine::Device& d = engine::device();
  if (!storage_hooks().is_tv()) {
    // The zero tests guard the divisions, and an unknown size leaves `small_v` as it was. A
    // 1280x640 screen at 320 dpi is 2 inches high with ratio 2, so it gets the compact layout;
    // 1280x800 at 160 dpi is 5 inches high and does not.
    if (d.dpi != 0 && d.height != 0 && float(d.height) / d.dpi < kSmallScreenInches &&
        float(d.width) / float(d.height) > kSmallScreenRatio)
      small_v = true;
  } else {
    storage_hooks().use_tv_input();
  }
}

void Config::User::load() {
  const std::string p = prefix();
  const int page_count = stored::count_covering_records(p + "p_count", stored::load_count(p + "p_count", 0),
                                                        [&](int k) { return l::has_int(p + "p_" + std::to_string(k)); });
  // Ids read during this load. Searching `pages` instead would take page 1, which the constructor
  // opened, for a repeated record.
  std::vector<int> read_ids;
  for (int k = 0; k < page_count; ++k) {
    const std::string page_key = p + "p_" + std::to_string(k);
    // A gap does not end the list; records after it are still read.
    if (!l::has_int(page_key)) continue;
    const int page_id = l::load_int(page_key, 0);
    if (page_id < kFirstPage || page_id > kLastPage) {
      // Taking it as page 1 would mix its progress into page 1's.
      engine::log_line("Stored page " + page_key + "=" + std::to_string(page_id) + " is not a page; its progress is dropped");
      continue;
    }
    // An id in `read_ids` has been through load_page(), so page_by_id() finds it and cannot return
    // -1 as an index.
    if (std::find(read_ids.begin(), read_ids.end(), page_id) != read_ids.end()) {
      // A page listed twice: the first record wins, unless it holds nothing.
      if (pages[std::size_t(page_by_id(page_id))]->holds_progress()) {
        engine::log_line("Stored page " + page_key + "=" + std::to_string(page_id) +
                         " repeats an earlier record, which is kept; this one is dropped");
        continue;
      }
      engine::log_line("Stored page " + page_key + "=" + std::to_string(page_id) +
                       " repeats an earlier record without progress; this one is read instead");
    }
    read_ids.push_back(page_id);
    // `k` is the position in the store, which differs from the position in `pages` once a record
    // has been skipped.
    load_page(p, page_id, k);
  }
  name = l::load_str(p + "id", kDefaultName);
  // The loop leaves the last page it read current, so the stored choice is applied afterwards. If
  // that page has no record, an empty one is created.
  set_page(stored::load_in_range(p + "curent_page", kFirstPage, kLastPage, kFirstPage));
  mode(stored::load_in_range(p + "mode", 1, Page::kModes, 1));
  dot_color_v = stored::load_in_range(p + "dot_color", 0, kDotColours - 1, edition_dot_color());
  dot_shape_v = stored::load_in_range(p + "dot_shape", 0, kDotShapes - 1, kDefaultDotShape);
  small_kids_v = stored::load_switch(p + "small_kids");
  difficulty(stored::load_in_range(p + "difficulty", 0, kDifficulties - 1, 0));
  hint_v = stored::load_switch(p + "hint");
  const int stored_math = l::load_int(p + "math", kDefaultMath);
  // math() replaces bad values silently, so the log line is written here. A stored 0 also becomes
  // the default, but without a log line.
  if (stored_math != 0 && !valid_math(stored_math))
    engine::log_line("Stored value " + p + "math=" + std::to_string(stored_math) + " is out of range; using " +
                     std::to_string(kDefaultMath));
  math(stored_math);
  scores = l::load_int(p + "scores", 0);
  ad = l::load_int(p + "ad", 1);
  // A stored 0 is not final: load_default() below can still turn the compact layout on for a small
  // screen.
  small_v = l::load_int(p + "small", 0) == 1;
  load_default();
}

void Config::User::save() const {
  const std::string p = prefix();
  l::save_string(p + "id", name);
  l::save_int(p + "mode", mode_v);
  l::save_int(p + "dot_color", dot_color_v);
  l::save_int(p + "dot_shape", dot_shape_v);
  l::save_int(p + "small_kids", small_kids_v);
  l::save_int(p + "difficulty", difficulty_v);
  l::save_int(p + "hint", hint_v);
  l::save_int(p + "math", math_v);
  l::save_int(p + "small", small_v ? 1 : 0);
  l::save_int(p + "scores", scores);
  l::save_int(p + "ad", ad);
  l::save_int(p + "curent_page", page_->id);
  l::save_int(p + "p_count", int(pages.size()));
  // Positions are numbered afresh, so records read from 0 and 2 are saved as 0 and 1. This relies
  // on Config::save() having emptied the key set, since load() would pick up leftover records at
  // higher positions.
  for (std::size_t k = 0; k < pages.size(); ++k) {
    l::save_int(p + "p_" + std::to_string(k), pages[k]->id);
    pages[k]->save(p, int(k));
  }
}
