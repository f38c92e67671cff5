#pragma once
// Every word the menus show, in constant tables: one text per language slot, in the order of the
// shared preferences' languages (en, de, es, ru, fr, then pt, jp, cn, tw, ar, which are never
// chosen). An empty text means the language has none; there is no falling back to English.
#include <array>
#include <string_view>

// One text key: a text per language slot.
inline constexpr int loc_slots = 10;
using LocText = std::array<std::string_view, loc_slots>;

struct loc {
  // The text of `key` in the current language (ShareConfig::lang()); empty out of range.
  static std::string_view text(const LocText& key);

  struct def {
    static const LocText close, privacy, privacy2;
    // Edition titles, [family - 1][slot][edition within the family]; empty without an edition.
    static const std::array<std::array<std::array<std::string_view, 10>, loc_slots>, 3> title;
  };
  // The title of edition number `edition` (its tens the family: 0 colour-by-number, 1 this dot-to-dot
  // family, 2 the memory game; its units the edition within the family) in the current language;
  // empty for an edition the table does not hold.
  static std::string_view edition_title(int edition);
  struct admenu {
    // This family's name and the two lines of its label, then the colour-by-number and the
    // memory-game families'.
    static const LocText dots, dotsb, dotsb2, paint, paintb, paintb2, pairs, pairsb, pairsb2;
  };
  struct settings {
    static const LocText text2;
  };
  struct kids_protect {
    static const LocText text1, text2;
    static constexpr int digits = 9;
    // The word of digit n (1..9) at [slot][n - 1]; the right-to-left slot's letters in display order.
    static const std::array<std::array<std::string_view, digits>, loc_slots> nums;
    // The word of `digit` (1..9) in `slot`; empty out of range.
    static std::string_view number_word(int slot, int digit);
  };
  struct rate {
    static const LocText text1, text2, text3, remind, ok, no;
  };
};
