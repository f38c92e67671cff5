/*
 * Keeps one page's progress in fixed tables by mode and difficulty, with three pointers marking
 * the records in play. mode() moves those pointers, and the reads and writes of dots, regions and
 * scores go through them without knowing the mode. load() and save() walk all the tables whatever
 * is selected, building keys from the profile prefix, a part from the tables below and the page's
 * position. Those key parts are the storage format: changing one loses the progress saved under
 * it.
 */
#include "storage/config_page.h"

#include <algorithm>

#include "storage/checked_load.h"
#include "storage/game_hooks.h"
#include "storage/piece_keys.h"
#include "storage/stored_values.h"

namespace {

using Page = Config::Page;

// Not a usable index, so mode() tests for it before looking up a dot record.
constexpr int kNoDots = -1;
// Which dot record of a difficulty each play mode 1..6 uses.
constexpr int kDotSlot[Page::kModes] = {0, 1, kNoDots, 2, 3, 4};

// Key prefixes of the dot counters, by difficulty, then numbers, alphabet, backwards, offset, arithmetic.
constexpr const char* kDotKeys[Page::kDifficulties][Page::kModesWithDots] = {
    {"d_", "da_", "dr_", "do_", "dm_"},
    {"d1_", "d1a_", "d1r_", "d1o_", "d1m_"},
    {"d2_", "d2a_", "d2r_", "d2o_", "d2m_"},
};

constexpr const char* kScoreKeys[Page::kModes] = {"sm1", "sm2", "sm3", "sm4", "sm5", "sm6"};

// Rows are in mode order, because load() and save() pick them with the index they use for
// `pieces_by_mode_`. The last four entries are null for modes 4 to 6, and code that reads the
// table has to allow for that.
constexpr PieceKeys kRegionKeys[Page::kModes] = {
    {"m1c_", "m1a_", "m1c_", "m1cr_", "m1cg_", "m1cb_"},
    {"m2c_", "m2a_", "m2c_", "m2cr_", "m2cg_", "m2cb_"},
    {"m3c_", "m3a_", "m3c_", "m3cr_", "m3cg_", "m3cb_"},
    {"m4c_", "m4a_", nullptr, nullptr, nullptr, nullptr},
    {"m5c_", "m5a_", nullptr, nullptr, nullptr, nullptr},
    {"m6c_", "m6a_", nullptr, nullptr, nullptr, nullptr},
};

constexpr PieceKeys kCustomColourKeys = {"cc_", "cca_", "cc_", "ccr_", "ccg_", "ccb_"};

// The error allowance of an attempt that goes on.
constexpr int kErrorsAllowed = 5;

// Gives the first entry with this number, or end(). A list holds at most one entry per number
// because the code that adds entries searches here first.
std::vector<Config::UinPiece>::iterator find_piece(std::vector<Config::UinPiece>& pieces, int uin) {
  return std::find_if(pieces.begin(), pieces.end(), [uin](const Config::UinPiece& p) { return p.uin == uin; });
}

std::vector<Config::UinPiece>::const_iterator find_piece(const std::vector<Config::UinPiece>& pieces, int uin) {
  return std::find_if(pieces.begin(), pieces.end(), [uin](const Config::UinPiece& p) { return p.uin == uin; });
}

// Keeps white out of the list, so that having an entry means being coloured; get_color_state(),
// is_clean() and colored_quantity() rely on this. Painting region 7 red adds an entry, blue then
// overwrites it and white erases it.
void colour_region(std::vector<Config::UinPiece>& pieces, int uin, Colour32 color) {
  auto it = find_piece(pieces, uin);
  if (it != pieces.end()) {
    if (color.is_white()) {
      pieces.erase(it);
    } else {
      it->color = color;
    }
  } else if (!color.is_white()) {
    pieces.push_back(Config::UinPiece{uin, color});
  }
}

bool is_mode(int mode) { return mode >= 1 && mode <= Page::kModes; }

}  // namespace

// ---- Scores

void Config::Scores::clear_scores(bool load) {
  // A continued attempt keeps `scores`, while a new one sets it to 0 and takes the start time from
  // the clock. Both reset `stars`, and neither touches the two maxima.
  if (load) {
    errors = kErrorsAllowed;
    time = 0;
  } else {
    errors = 0;
    scores = 0;
    time = storage_hooks().time();
  }
  colors_changes = 0;
  stars = 0;
}

void Config::Scores::load(const std::string& p, int i) {
  // For profile 0, mode 2 and position 3 the keys are sm2_3_sc, sm2_3_scm, sm2_3_st and sm2_3_stm.
  // `mode_` must be 1..6, as it indexes the table.
  const std::string key = p + kScoreKeys[mode_ - 1] + "_" + std::to_string(i);
  scores = l::load_int(key + "_sc", 0);
  scores_max = l::load_int(key + "_scm", 0);
  stars = l::load_int(key + "_st", 0);
  stars_max = l::load_int(key + "_stm", 0);
}

void Config::Scores::save(const std::string& p, int i) const {
  const std::string key = p + kScoreKeys[mode_ - 1] + "_" + std::to_string(i);
  l::save_int(key + "_sc", scores);
  l::save_int(key + "_scm", scores_max);
  l::save_int(key + "_st", stars);
  l::save_int(key + "_stm", stars_max);
}

// ---- Tubes

void Config::Tubes::set_const_color(int uin, Colour32 color, bool custom) {
  // Two lists let a custom colour hide the pot's constant one without overwriting it, so
  // reset_custom_colors() brings the constant colour back.
  std::vector<UinPiece>& list = custom ? custom_c : const_c;
  auto it = find_piece(list, uin);
  if (it != list.end()) {
    it->color = color;
  } else {
    // White gets an entry too, unlike in colour_region(): a custom white has to hide the constant
    // colour.
    list.push_back(UinPiece{uin, color});
  }
  // Tubes holds the address of the page's `scores_` pointer, not a copy of it, so the count goes
  // to whichever mode is selected at this moment.
  if (custom && *selected_scores_) ++(*selected_scores_)->colors_changes;
}

Colour32 Config::Tubes::get_custom_color(int uin) const {
  if (auto it = find_piece(custom_c, uin); it != custom_c.end()) return it->color;
  if (auto it = find_piece(const_c, uin); it != const_c.end()) return it->color;
  return kWhite;
}

void Config::Tubes::load(const std::string& p, int i) {
  // A number listed twice ends as one entry with the later colour. Each piece also raises
  // `colors_changes`, which clear_scores() sets back to 0.
  for (const UinPiece& piece : load_pieces(p, i, kCustomColourKeys)) set_custom_color(piece.uin, piece.color);
}

void Config::Tubes::save(const std::string& p, int i) const { save_pieces(p, i, kCustomColourKeys, custom_c); }

// ---- Page

Config::Page::Page(int m, int d) : tube(&scores_) { mode(m, d); }

// The pointers set here lead into the page's own arrays, which is why a page cannot be copied.
void Config::Page::mode(int mode, int difficulty) {
  // An invalid mode returns before any table is indexed, and the difficulty passed with it is
  // ignored as well.
  if (!is_mode(mode)) return;
  const int level = (difficulty == 1 || difficulty == 2) ? difficulty : 0;
  // Mode 5 at difficulty 2 gives slot 3, hence `dots_by_difficulty_[2][3]`, which is stored under
  // "d2o_".
  const int slot = kDotSlot[mode - 1];
  scores_ = &scores_by_mode_[mode - 1];
  piece_ = &pieces_by_mode_[mode - 1];
  dots_ = slot == kNoDots ? nullptr : &dots_by_difficulty_[level][slot];
}

bool Config::Page::show_colors() const {
  // A counter beyond the last dot (the page has fewer dots than when it was played) counts as done.
  const int last = storage_hooks().last_dot();
  // The test for a negative last dot keeps colouring closed; without it a counter of 0 would pass
  // against -1. With 12 as the last dot, 12 or 20 opens colouring and 11 does not.
  return !dots_ || (last >= 0 && dots_->v >= last);
}

void Config::Page::set_dot(int dot) {
  if (dots_) dots_->v = dot;
}

int Config::Page::get_dot() const { return dots_ ? dots_->v : 0; }

Colour32 Config::Page::get_color(int uin) const {
  auto it = find_piece(*piece_, uin);
  return it == piece_->end() ? kWhite : it->color;
}

void Config::Page::set_color(int uin, Colour32 color, int /*color_uin*/) { colour_region(*piece_, uin, color); }

bool Config::Page::get_color_state(int uin) const { return find_piece(*piece_, uin) != piece_->end(); }

// Looks at the selected records only, so a page can be clean in one mode and hold progress in
// another. User::set_page() uses the answer to choose between a new and a continued attempt.
bool Config::Page::is_clean() const { return piece_->empty() && (!dots_ || dots_->v == 0); }

// Custom colours and other modes stay. As regions are not kept per difficulty, their colours
// vanish for all three difficulties of the mode, while the dots of the other two remain.
void Config::Page::clean() {
  piece_->clear();
  if (dots_) dots_->v = 0;
  scores_->clear_scores(false);
}

bool Config::Page::holds_progress() const {
  const auto any_dot = [](const auto& level) {
    return std::any_of(level.begin(), level.end(), [](const Dots& d) { return d.v != 0; });
  };
  return tube.exist_custom_colors() || std::any_of(dots_by_difficulty_.begin(), dots_by_difficulty_.end(), any_dot) ||
         std::any_of(pieces_by_mode_.begin(), pieces_by_mode_.end(), [](const auto& p) { return !p.empty(); }) ||
         std::any_of(scores_by_mode_.begin(), scores_by_mode_.end(), [](const Scores& s) { return s.any_stored(); });
}

// Scores and dots are overwritten, but regions and custom colours are merged into the lists
// already there. User::load() therefore reads a repeated record only over one that holds nothing.
void Config::Page::load(const std::string& p, int i) {
  for (Scores& s : scores_by_mode_) s.load(p, i);
  tube.load(p, i);
  const std::string list = std::to_string(i);
  // Level 1, slot 2 at position 4 is read from "d1r_4". A stored 33 is kept, and 34 becomes 0.
  for (int level = 0; level < kDifficulties; ++level)
    for (int slot = 0; slot < kModesWithDots; ++slot)
      dots_by_difficulty_[level][slot].v = stored::load_in_range(p + kDotKeys[level][slot] + list, 0, kMaxDots, 0);
  // Going through colour_region() drops stored white entries and merges repeated numbers, so the
  // list rules hold for loaded data too.
  for (int m = 0; m < kModes; ++m)
    for (const UinPiece& piece : load_pieces(p, i, kRegionKeys[m]))
      colour_region(pieces_by_mode_[m], piece.uin, piece.color);
}

// Uses the same loops and key tables as load(), so the two have to change together.
void Config::Page::save(const std::string& p, int i) const {
  for (const Scores& s : scores_by_mode_) s.save(p, i);
  tube.save(p, i);
  const std::string list = std::to_string(i);
  for (int level = 0; level < kDifficulties; ++level)
    for (int slot = 0; slot < kModesWithDots; ++slot)
      l::save_int(p + kDotKeys[level][slot] + list, dots_by_difficulty_[level][slot].v);
  for (int m = 0; m < kModes; ++m) save_pieces(p, i, kRegionKeys[m], pieces_by_mode_[m]);
}
