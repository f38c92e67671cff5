/*
 * Checks the switches that follow from product, platform, store, project and debug letter. Because
 * edition::decide takes these as arguments, combinations other than the current build can be
 * tested from a table. The lookup of edition numbers and product codes is tested with its
 * fallbacks, and finally the setgg functions are compared with decide for the options this build
 * was configured with.
 */
#include "switches/setgg.h"

#include <gtest/gtest.h>

namespace {

struct SwitchCase {
  const char* prod;
  const char* platform;
  const char* store;
  bool kids_protect, rate, ad;
  int ad_count;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.prod << "/" << c.platform << "/" << c.store; }

class Switches : public testing::TestWithParam<SwitchCase> {};

TEST_P(Switches, FollowPlatformStoreAndFamily) {
  const SwitchCase& c = GetParam();
  // Project and debug letter are the same for every row, so differences in the results come from
  // the other three.
  auto s = edition::decide({c.prod, c.platform, c.store, "quorin", "m"});
  EXPECT_EQ(s.kids_protect, c.kids_protect);
  EXPECT_EQ(s.rate, c.rate);
  EXPECT_EQ(s.ad, c.ad);
  EXPECT_EQ(s.ad_count, c.ad_count);
}

// Rows are best read in pairs. For dots on amazon, moving from android to web turns off both rate
// and ad; on android with amazon, changing dots to pairs turns off ad alone. Only the first row
// has an ad count of 1.
INSTANTIATE_TEST_SUITE_P(
    Table, Switches,
    testing::Values(
        // prod, platform, store: kids_protect, rate, ad, ad_count
        SwitchCase{"dots", "android", "google", true, false, false, 1},  // this edition
        SwitchCase{"dots", "web", "google", true, false, false, 2},
        SwitchCase{"dots", "android", "amazon", true, true, true, 2},
        SwitchCase{"dots", "web", "amazon", true, false, false, 2},
        SwitchCase{"dots", "android", "partner", true, true, false, 2},
        SwitchCase{"dots", "web", "partner", true, false, false, 2},
        SwitchCase{"pairs", "android", "amazon", true, true, false, 2},
        SwitchCase{"paint", "android", "amazon", true, true, true, 2},
        SwitchCase{"dots", "ios", "apple", true, true, true, 2}));

TEST(Switches, FamilyAndDebugSwitches) {
  auto dots = edition::decide({"dots", "android", "google", "quorin", "d"});
  EXPECT_TRUE(dots.dots);
  EXPECT_FALSE(dots.paint);
  EXPECT_FALSE(dots.pairs);
  EXPECT_TRUE(dots.debug);
  EXPECT_FALSE(edition::decide({"dots", "android", "google", "quorin", "m"}).debug);
  EXPECT_TRUE(edition::decide({"pairs", "android", "google", "quorin", "m"}).pairs);
}

// A name is looked up within its family only: "quorin" has number 21 under pairs but gives the
// fallback 99 under paint. Unknown names give 99 as a number and "NONE" as a code.
TEST(Switches, EditionNumbersComeFromTheFamilysOwnTable) {
  EXPECT_EQ(edition::edition_number("dots", "brelle"), 10);
  EXPECT_EQ(edition::edition_number("dots", "drumik"), 13);
  EXPECT_EQ(edition::edition_number("pairs", "quorin"), 21);
  EXPECT_EQ(edition::edition_number("dots", "unknown"), 99);
  EXPECT_EQ(edition::edition_number("paint", "quorin"), 99);
  EXPECT_EQ(edition::product_code("dots", "saffel"), "DOTS_SAFFEL");
  EXPECT_EQ(edition::product_code("pairs", "brelle"), "PAIRS_BRELLE");
  EXPECT_EQ(edition::product_code("dots", "other"), "NONE");
}

TEST(Switches, ThisBuild) {
  EXPECT_EQ(setgg::PRODUCT(), "DOTS_QUORIN");
  // "none" gives the number of this build's own edition, while a theme name gives that theme's
  // number within the same family.
  EXPECT_EQ(setgg::PRODUCT_ID("none"), 11);
  EXPECT_EQ(setgg::PRODUCT_ID("saffel"), 12);
  EXPECT_EQ(setgg::PRODUCT_ID("some other family's theme"), 99);
  EXPECT_EQ(setgg::VERSION_APP(), 1);
  EXPECT_TRUE(setgg::DOTS());
  EXPECT_TRUE(setgg::CURSOR());
  EXPECT_TRUE(setgg::ADMENU());
  EXPECT_FALSE(setgg::SAVED_STATES());
  EXPECT_EQ(opt::platform, DOTS_PLATFORM_NAME);
  EXPECT_EQ(opt::store, DOTS_STORE_NAME);
  // The switches of whatever platform and store this build was configured with.
  auto expected = edition::decide({opt::prod, opt::platform, opt::store, opt::prj, opt::debug});
  EXPECT_EQ(setgg::KIDS_PROTECT(), expected.kids_protect);
  EXPECT_EQ(setgg::RATE(), expected.rate);
  EXPECT_EQ(setgg::AD(), expected.ad);
  EXPECT_EQ(setgg::AD_COUNT(), expected.ad_count);
  EXPECT_EQ(setgg::DEBUG(), expected.debug) << "off unless the build asks for the log overlay";
}

}  // namespace
