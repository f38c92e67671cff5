// The editions on offer: the running edition is never among them, two draws for one block differ,
// the bag works through every edition before one repeats, and a menu's list can run out safely.
#include "promo/ad_editions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "shared_state/glg.h"

namespace {

bool contains(const std::vector<int>& list, int e) { return std::find(list.begin(), list.end(), e) != list.end(); }

struct RunningCase {
  int running;
  std::size_t paint, dots;  // editions offered per family
};

class OfferedEditions : public ::testing::TestWithParam<RunningCase> {};

TEST_P(OfferedEditions, LeaveOutTheRunningEdition) {
  const RunningCase& c = GetParam();
  const std::vector<int> paint = ads::family_list(ads::kPaintFamilyNumber, c.running);
  const std::vector<int> dots = ads::family_list(ads::kDotsFamilyNumber, c.running);
  EXPECT_EQ(paint.size(), c.paint);
  EXPECT_EQ(dots.size(), c.dots);
  EXPECT_FALSE(contains(paint, c.running));
  EXPECT_FALSE(contains(dots, c.running));
  for (int e : paint) EXPECT_EQ(ads::family_of(e), ads::kPaintFamilyNumber);
  for (int e : dots) EXPECT_EQ(ads::family_of(e), ads::kDotsFamilyNumber);
  EXPECT_TRUE(ads::family_list(ads::kPairsFamilyNumber, c.running).empty()) << "the memory game is never offered";
}

// The full families hold 8 paint and 4 dots editions, and the running one is taken from its own
// family: 10 and 13 leave 3 dots, 4 leaves 7 paint. Neither 21 nor 99 belongs to these families,
// so nothing is taken away.
INSTANTIATE_TEST_SUITE_P(Editions, OfferedEditions,
                         ::testing::Values(RunningCase{10, 8, 3}, RunningCase{13, 8, 3}, RunningCase{4, 7, 4},
                                           RunningCase{21, 8, 4}, RunningCase{99, 8, 4}));

// The order inside the family is a chosen one, not numeric: with 11 running, the last three in the
// bag must be 13, 10, 12.
TEST(OfferedEditions, TheBagOffersThisFamilyInItsOwnOrderAfterTheOther) {
  std::vector<int> bag;
  ads::add_all(bag, 11);
  const std::vector<int> tail(bag.end() - 3, bag.end());
  EXPECT_EQ(tail, (std::vector<int>{13, 10, 12}));
}

// These samples fit e / 10 + 1 for the family and e % 10 for the index: 23 gives 3 and 3, 7 gives
// 1 and 7.
TEST(OfferedEditions, NumbersSplitIntoFamilyAndIndex) {
  EXPECT_EQ(ads::family_of(7), 1);
  EXPECT_EQ(ads::index_in_family(7), 7);
  EXPECT_EQ(ads::family_of(12), 2);
  EXPECT_EQ(ads::index_in_family(12), 2);
  EXPECT_EQ(ads::family_of(23), 3);
  EXPECT_EQ(ads::index_in_family(23), 3);
}

// The bag is global and keeps what earlier draws left in it, so it is emptied before each test, to
// start from a full round, and after it, to leave nothing for other tests.
class EditionBag : public ::testing::Test {
 protected:
  void SetUp() override { glg::AD_INT.clear(); }
  void TearDown() override { glg::AD_INT.clear(); }
};

// With 10 running there are 8 + 3 = 11 editions, so 400 draws go through many refills. An odd
// count can put a refill between the two tiles of a block, where a repeat is most likely.
TEST_F(EditionBag, TwoTilesOfOneBlockAlwaysDiffer) {
  for (int block = 0; block < 200; ++block) {
    const int first = ads::draw_edition(2, 10);
    const int second = ads::draw_edition(1, 10);
    EXPECT_NE(first, second) << "block " << block;
    EXPECT_NE(first, 10);
    EXPECT_NE(second, 10);
  }
}

TEST_F(EditionBag, EveryEditionComesOnceBeforeAnyRepeats) {
  std::vector<int> all;
  ads::add_all(all, 12);
  std::set<int> seen;
  // There are as many draws as editions, so a single repeat would leave the set one short of the
  // full list.
  for (std::size_t i = 0; i < all.size(); ++i) seen.insert(ads::draw_edition(1, 12));
  EXPECT_EQ(seen, std::set<int>(all.begin(), all.end()));
}

TEST(MenuList, StopsGivingWhenItRunsOut) {
  std::vector<int> paint = ads::family_list(ads::kPaintFamilyNumber, 4);  // seven for nine places
  std::vector<int> taken;
  // take_first removes what it returns, so each place sees a shorter list. Edition 0 is a real
  // one, which is why an empty list answers -1 and not 0.
  for (int place = 0; place < 9; ++place) taken.push_back(ads::take_first(paint));
  EXPECT_EQ(taken.front(), 0);
  EXPECT_EQ(taken[4], 5) << "the running edition is skipped";
  EXPECT_EQ(taken[6], 7);
  EXPECT_EQ(taken[7], -1) << "the eighth place gets nothing";
  EXPECT_EQ(taken.back(), -1) << "nor the ninth";
  EXPECT_EQ(ads::take_first(paint), -1);
}

}  // namespace
