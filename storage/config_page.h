#pragma once
// The progress a profile keeps for one page: for each of the six play modes the dots joined (for
// each difficulty), the coloured regions and a score record, plus the page's palette colours. One
// mode and difficulty are selected at a time; the game's reads and writes go to the selected
// records. Region colours depend on the mode only, dot progress on mode and difficulty.
#include <array>
#include <string>
#include <vector>

#include "storage/config.h"

// Dot progress: the number of the last dot joined, 0 when none.
class Config::Dots {
 public:
  int v = 0;
};

// A region (or paint pot) number with its colour.
class Config::UinPiece {
 public:
  int uin = 0;
  Colour32 color;
  Colour32 get_color() const { return color; }
};

class Config::Scores {
 public:
  explicit Scores(int mode) : mode_(mode) {}

  int scores = 0;
  int scores_max = 0;
  int stars = 0;
  int stars_max = 0;
  int colors_changes = 0;  // custom colours chosen since the last clear (not stored)

  // `load` true: the attempt goes on (a page with progress); false: a new attempt starts now.
  void clear_scores(bool load);
  bool any_stored() const { return scores != 0 || scores_max != 0 || stars != 0 || stars_max != 0; }
  void load(const std::string& p, int i);
  void save(const std::string& p, int i) const;

 private:
  int mode_;        // play mode 1..6, part of the keys
  int errors = 0;   // error allowance (not stored)
  float time = 0;   // start time of the attempt (not stored)
};

// The palette colours of one page: each pot's constant colour (rebuilt by the palette, never
// stored) and the custom colours mixed with the colour picker (stored, even when white).
class Config::Tubes {
 public:
  // `selected_scores` is the owning page's selected score record, which counts custom colours.
  explicit Tubes(Scores* const* selected_scores) : selected_scores_(selected_scores) {}

  void set_const_color(int uin, Colour32 color, bool custom);
  void set_custom_color(int uin, Colour32 color) { set_const_color(uin, color, true); }
  // The pot's custom colour, else its constant colour, else white.
  Colour32 get_custom_color(int uin) const;
  bool exist_custom_colors() const { return !custom_c.empty(); }
  void reset_custom_colors() { custom_c.clear(); }
  void load(const std::string& p, int i);
  void save(const std::string& p, int i) const;

 private:
  std::vector<UinPiece> const_c;
  std::vector<UinPiece> custom_c;
  Scores* const* selected_scores_;
};

class Config::Page {
 public:
  static constexpr int kModes = 6;
  static constexpr int kDifficulties = 3;
  static constexpr int kModesWithDots = 5;  // every mode but 3, colouring only
  static constexpr int kColouringOnly = 3;
  static constexpr int kMaxDots = 33;       // the most dots a page holds

  // Page 1 with no progress, with (m, d) selected.
  Page(int m, int d);
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  int id = 1;
  Tubes tube;

  // Selects the records of play mode 1..6 (any other mode keeps the selection) and difficulty
  // 0..2 (any other difficulty selects difficulty 0).
  void mode(int mode, int difficulty);
  Scores& scores() { return *scores_; }
  const Scores& scores() const { return *scores_; }

  // Colouring is open: no dots in this mode, or the last dot of the page on screen is joined.
  bool show_colors() const;
  void set_dot(int dot);
  int get_dot() const;
  // The region's colour in the selected mode; white when it has none.
  Colour32 get_color(int uin) const;
  // White removes the region's entry; `color_uin`, the pot the colour came from, is not recorded.
  void set_color(int uin, Colour32 color, int color_uin);
  bool get_color_state(int uin) const;
  bool is_clean() const;
  void clean();
  int colored_quantity() const { return int(piece_->size()); }
  // Anything joined, coloured or scored in any mode and difficulty, or a custom colour chosen.
  bool holds_progress() const;

  // Reads / writes this page's keys with profile prefix `p` at position `i` of the profile's pages.
  void load(const std::string& p, int i);
  void save(const std::string& p, int i) const;

 private:
  std::array<Scores, kModes> scores_by_mode_{Scores(1), Scores(2), Scores(3), Scores(4), Scores(5), Scores(6)};
  std::array<std::array<Dots, kModesWithDots>, kDifficulties> dots_by_difficulty_;
  std::array<std::vector<UinPiece>, kModes> pieces_by_mode_;
  Scores* scores_ = &scores_by_mode_[0];
  Dots* dots_ = nullptr;  // none in colouring-only mode
  std::vector<UinPiece>* piece_ = &pieces_by_mode_[0];
};
