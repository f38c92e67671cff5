// The localisation tables: ten slots per key, the live languages' texts where menus build two or
// three lines from them, the number words, and no text out of range.
#include "toolkit/widgets/loc.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Slot numbers of the live languages. They run from 0 to 4 without a gap, which the loop from en
// to fr relies on.
constexpr int en = 0, de = 1, es = 2, ru = 3, fr = 4;

// An empty slot means that the language does not need that line: Spanish splits the privacy label
// in two, and of the five only Russian needs a third rating line.
TEST(Loc, TwoLineAndThreeLineTextsHaveTheirSecondAndThirdLinesOnlyWhereTheyAreNeeded) {
  EXPECT_EQ(loc::def::privacy[es], "Política");
  EXPECT_EQ(loc::def::privacy2[es], "de privacidad");
  EXPECT_TRUE(loc::def::privacy2[en].empty());
  EXPECT_TRUE(loc::def::privacy2[de].empty());
  for (int slot : {en, de, es, fr}) EXPECT_TRUE(loc::rate::text3[std::size_t(slot)].empty()) << slot;
  EXPECT_EQ(loc::rate::text3[ru], "пожалуйста.");
  EXPECT_EQ(loc::admenu::dots[en], "Zedudiz avu Rovu");
}

TEST(Loc, EveryLiveLanguageHasTheGatesTextsAndNineNumberWords) {
  for (int slot = en; slot <= fr; ++slot) {
    EXPECT_FALSE(loc::kids_protect::text1[std::size_t(slot)].empty()) << slot;
    EXPECT_FALSE(loc::kids_protect::text2[std::size_t(slot)].empty()) << slot;
    for (int d = 1; d <= 9; ++d) EXPECT_FALSE(loc::kids_protect::number_word(slot, d).empty()) << slot << " " << d;
  }
  // French and German have inflected forms of one, "une" and "ein" instead of "un" and "eins", so
  // the exact words are pinned.
  EXPECT_EQ(loc::kids_protect::number_word(fr, 1), "une");
  EXPECT_EQ(loc::kids_protect::number_word(de, 1), "ein");
  EXPECT_EQ(loc::kids_protect::number_word(ru, 9), "девять");
  EXPECT_EQ(loc::kids_protect::number_word(es, 5), "cinco");
}

// Tries the values just outside each range: slots -1 and loc_slots, digits 0 and 10. The answer is
// an empty text instead of a read past the table.
TEST(Loc, OutOfRangeGivesNoText) {
  EXPECT_TRUE(loc::kids_protect::number_word(-1, 1).empty());
  EXPECT_TRUE(loc::kids_protect::number_word(loc_slots, 1).empty());
  EXPECT_TRUE(loc::kids_protect::number_word(en, 0).empty());
  EXPECT_TRUE(loc::kids_protect::number_word(en, 10).empty());
}

}  // namespace
