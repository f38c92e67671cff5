/*
 * Exercises Config::Page, which keeps dots per difficulty, coloured regions per play mode and
 * custom tube colours. Some tests only change and query a page; others save it to the preferences
 * store and load it into a second page. A third group plants integers under hand-written keys
 * before calling load, which fixes the key names and the packed layout that existing saves depend
 * on.
 */
#include "storage/config_page.h"

#include "storage/byte_packing.h"

#include "tests/storage/store_fixture.h"

namespace {

constexpr Colour32 kRed{255, 0, 0, 255};
constexpr Colour32 kBlue{0, 0, 255, 255};

class PageRecord : public StoreTest {
 protected:
  // Starts in mode 1 at difficulty 0, the selection that mode(1, 0) returns to in the tests below.
  Config::Page page{1, 0};
};

// White means "not coloured", so painting region 5 white deletes its entry and the count drops
// from 2 to 1. Region 9 had no entry, and white does not create one.
TEST_F(PageRecord, ColouringWithWhiteRemovesTheRegion) {
  page.set_color(5, kRed, 0);
  page.set_color(6, kBlue, 0);
  EXPECT_EQ(page.colored_quantity(), 2);
  page.set_color(5, Colour32{255, 255, 255, 0}, 0);  // white whatever the alpha
  EXPECT_EQ(page.colored_quantity(), 1);
  EXPECT_FALSE(page.get_color_state(5));
  page.set_color(9, kWhite, 0);
  EXPECT_EQ(page.colored_quantity(), 1);
}

TEST_F(PageRecord, RecolouringKeepsOneEntry) {
  page.set_color(5, kRed, 0);
  page.set_color(5, kBlue, 0);
  EXPECT_EQ(page.colored_quantity(), 1);
  EXPECT_EQ(page.get_color(5), kBlue);
}

// The colour alone cannot tell an untouched region from a white one, so get_color_state answers
// that.
TEST_F(PageRecord, UncolouredRegionAnswersOpaqueWhite) {
  EXPECT_EQ(page.get_color(3), (Colour32{255, 255, 255, 255}));
  EXPECT_FALSE(page.get_color_state(3));
}

TEST_F(PageRecord, ColouringOnlyModeHasNoDots) {
  page.mode(3, 0);
  page.set_dot(7);
  EXPECT_EQ(page.get_dot(), 0);
  EXPECT_TRUE(page.show_colors());
  EXPECT_TRUE(page.is_clean());
  page.set_color(1, kRed, 0);
  EXPECT_FALSE(page.is_clean());
}

// With the last dot at 20, 19 is too early while 20 and 27 are enough. The value -1 needs its own
// check, since 27 is also past -1.
TEST_F(PageRecord, ColouringOpensAtTheLastDotOnScreen) {
  storage_hooks().last_dot = [] { return 20; };
  page.set_dot(19);
  EXPECT_FALSE(page.show_colors());
  page.set_dot(20);
  EXPECT_TRUE(page.show_colors());
  page.set_dot(27);
  EXPECT_TRUE(page.show_colors());
  storage_hooks().last_dot = [] { return -1; };  // no page on screen
  EXPECT_FALSE(page.show_colors());
}

// Dots belong to a difficulty and colours to the mode. Setting 3 at difficulty 2 proves that the
// 12 at difficulty 0 is held separately.
TEST_F(PageRecord, DifficultyChangesDotsButKeepsColours) {
  page.set_dot(12);
  page.set_color(4, kRed, 0);
  page.mode(1, 2);
  EXPECT_EQ(page.get_dot(), 0);
  EXPECT_EQ(page.get_color(4), kRed);
  page.set_dot(3);
  page.mode(1, 0);
  EXPECT_EQ(page.get_dot(), 12);
  page.mode(1, 7);  // any other difficulty is difficulty 0
  EXPECT_EQ(page.get_dot(), 12);
}

// Cleaning mode 1 leaves the blue region of mode 2 in place.
TEST_F(PageRecord, ModesKeepSeparateProgress) {
  page.set_dot(5);
  page.set_color(1, kRed, 0);
  page.mode(2, 0);
  page.set_color(2, kBlue, 0);
  page.mode(1, 0);
  page.clean();
  EXPECT_TRUE(page.is_clean());
  page.mode(2, 0);
  EXPECT_EQ(page.get_color(2), kBlue);
  page.mode(9, 0);  // not a mode: the selection stays
  EXPECT_EQ(page.get_color(2), kBlue);
}

// The stored integer packs region, red, green and blue, leaving no room for alpha: 128 comes back
// as 255.
TEST_F(PageRecord, AlphaIsNotStored) {
  page.set_color(8, Colour32{10, 20, 30, 128}, 0);
  page.save("", 0);
  Config::Page back(1, 0);
  back.load("", 0);
  EXPECT_EQ(back.get_color(8), (Colour32{10, 20, 30, 255}));
}

// A pot's colour is looked up as custom first, then constant, then white. After the reset, pot 3
// falls back to red, and pot 99, which has neither, gives white. Unlike a region, a pot set to
// white keeps its entry and counts as a change.
TEST_F(PageRecord, CustomColoursRoundTripAndOverrideConstants) {
  page.tube.set_const_color(3, kRed, false);
  page.tube.set_custom_color(3, Colour32{1, 2, 3, 255});
  page.tube.set_custom_color(4, kWhite);  // kept even when white
  EXPECT_EQ(page.tube.get_custom_color(3), (Colour32{1, 2, 3, 255}));
  EXPECT_EQ(page.scores().colors_changes, 2);
  page.save("", 0);
  Config::Page back(1, 0);
  back.load("", 0);
  EXPECT_EQ(back.tube.get_custom_color(3), (Colour32{1, 2, 3, 255}));
  EXPECT_TRUE(back.tube.exist_custom_colors());
  page.tube.reset_custom_colors();
  EXPECT_EQ(page.tube.get_custom_color(3), kRed);
  EXPECT_EQ(page.tube.get_custom_color(99), kWhite);
}

TEST_F(PageRecord, KeysOfOnePageInSaveOrder) {
  page.set_color(2, kRed, 0);
  page.tube.set_custom_color(1, kBlue);
  page.save("u1_", 4);
  std::vector<std::string> keys;
  for (const auto& e : l::prefs().entries()) keys.push_back(e.key);
  // Four score keys for each of 6 modes make 24; the custom colour count and its one entry make 2;
  // five dot keys for each of 3 difficulties make 15; the 6 region counts and the one coloured
  // region complete the 48.
  ASSERT_EQ(keys.size(), 24u + 2u + 15u + 6u + 1u);
  EXPECT_EQ(keys[0], "u1_sm1_4_sc");
  EXPECT_EQ(keys[3], "u1_sm1_4_stm");
  EXPECT_EQ(keys[23], "u1_sm6_4_stm");
  EXPECT_EQ(keys[24], "u1_cc_4");
  EXPECT_EQ(keys[25], "u1_cca_4_0");
  EXPECT_EQ(keys[26], "u1_d_4");
  EXPECT_EQ(keys[30], "u1_dm_4");
  EXPECT_EQ(keys[31], "u1_d1_4");
  EXPECT_EQ(keys[40], "u1_d2m_4");
  EXPECT_EQ(keys[41], "u1_m1c_4");
  EXPECT_EQ(keys[42], "u1_m1a_4_0");
  EXPECT_EQ(keys[43], "u1_m2c_4");
  EXPECT_EQ(keys[47], "u1_m6c_4");
  EXPECT_EQ(l::load_int("u1_m1a_4_0", 0), l::btoi(2, 255, 0, 0));
}

// Entry 0 has no m2a key, so its region and colour parts come from separate keys. Entry 1 has both
// forms, so region 9 is read and region 50 is ignored.
TEST_F(PageRecord, OlderFormEntriesAreReadWhenThePackedKeyIsAbsent) {
  l::save_int("m2c_0", 2);
  l::save_int("m2c_0_0", 7);  // region 7, red given, green and blue default to 255
  l::save_int("m2cr_0_0", 0);
  l::save_int("m2a_0_1", l::btoi(9, 1, 2, 3));  // the packed form wins where present
  l::save_int("m2c_0_1", 50);
  l::save_int("cc_0", 1);
  l::save_int("cc_0_0", 3);
  l::save_int("ccr_0_0", 10);
  l::save_int("ccg_0_0", 20);
  l::save_int("ccb_0_0", 30);
  page.load("", 0);
  page.mode(2, 0);
  EXPECT_EQ(page.get_color(7), (Colour32{0, 255, 255, 255}));
  EXPECT_EQ(page.get_color(9), (Colour32{1, 2, 3, 255}));
  EXPECT_FALSE(page.get_color_state(50));
  EXPECT_EQ(page.tube.get_custom_color(3), (Colour32{10, 20, 30, 255}));
}

// The same kind of keys that give mode 2 a region leave mode 6 empty, although the stored count
// says 1.
TEST_F(PageRecord, ArithmeticModeHasNoOlderForm) {
  l::save_int("m6c_0", 1);
  l::save_int("m6c_0_0", 7);
  l::save_int("m6cr_0_0", 0);
  page.load("", 0);
  page.mode(6, 0);
  EXPECT_EQ(page.colored_quantity(), 0);
}

TEST_F(PageRecord, CustomColourWithNoKeysAtAllIsSkipped) {
  l::save_int("cc_0", 2);
  l::save_int("cca_0_0", l::btoi(3, 9, 9, 9));
  page.load("", 0);
  EXPECT_EQ(page.tube.get_custom_color(3), (Colour32{9, 9, 9, 255}));
  EXPECT_EQ(page.tube.get_custom_color(0), kWhite);
  page.save("", 0);
  // White for pot 0 could also come from a stored white entry. The saved count of 1 rules that
  // out: entry 1 was skipped, not filled with defaults.
  EXPECT_EQ(l::load_int("cc_0", 0), 1);
}

// Entries are applied in index order, so the stored count of 2 ends as one region with the second
// colour.
TEST_F(PageRecord, LaterEntryForTheSameRegionWins) {
  l::save_int("m1c_0", 2);
  l::save_int("m1a_0_0", l::btoi(4, 1, 1, 1));
  l::save_int("m1a_0_1", l::btoi(4, 2, 2, 2));
  page.load("", 0);
  EXPECT_EQ(page.colored_quantity(), 1);
  EXPECT_EQ(page.get_color(4), (Colour32{2, 2, 2, 255}));
}

}  // namespace
