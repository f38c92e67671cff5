// The page's small rules: the last dot at each difficulty, the cell of the line pictures, and the
// labels of the number and letter tables after the difficulty's thinning.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/device.h"
#include "puzzle/lib.h"
#include "puzzle/page_loader.h"
#include "lifecycle/appg.h"
#include "shared_state/gl.h"
#include "storage/config.h"
#include "storage/config_user.h"
#include "toolkit/atlas/atlas_s0.h"
#include "toolkit/atlas/atlas_s1p4k.h"
#include "toolkit/atlas/atlas_s2p4k.h"
#include "toolkit/atlas/atlas_s3p1k.h"

namespace {

// Checks the small page helpers of lib and PageLoader without booting the game. Each test gets a
// fresh Config over a reset gl, sets the dot total, difficulty, counter or language there, and
// then calls helpers that take these from the shared state and not as arguments. TearDown clears
// both again and puts the device language back to English, so that one test's language doesn't
// reach the next.
class PageRules : public ::testing::Test {
 protected:
  void SetUp() override {
    gl::reset();
    appg::cfg = std::make_unique<Config>();
  }
  void TearDown() override {
    appg::cfg.reset();
    gl::reset();
    engine::device().language = "en";
  }
  void difficulty(int d) { appg::cfg->user().difficulty(d); }
  // The interface language is chosen only from the languages it has (English is what stays when
  // the device speaks another one), so each case names one.
  void language(const char* code) {
    // The device language must be set before base_load, which takes it from there; the other way
    // round the former language's letters would stay in use.
    engine::device().language = code;
    appg::cfg->base_load();
  }
};

struct LastDotCase {
  int dots;
  int difficulty;
  int last;
};

class LastDot : public PageRules, public ::testing::WithParamInterface<LastDotCase> {};

TEST_P(LastDot, IsTheLastDotShownAtTheDifficulty) {
  gl::total_dots = GetParam().dots;
  difficulty(GetParam().difficulty);
  EXPECT_EQ(lib::last_dot(), GetParam().last);
}

// The last dot is the highest number reached from 1 in steps of 1, 2 or 3 for difficulty 0, 1 or
// 2. With 33 dots at difficulty 2 that is 1 + 3 * 10 = 31; with 3 dots the second step would
// already reach 4, so 1 is the last. Totals of -1 and 0 come back unchanged.
INSTANTIATE_TEST_SUITE_P(PageRules, LastDot,
                         ::testing::Values(LastDotCase{-1, 0, -1}, LastDotCase{-1, 2, -1}, LastDotCase{0, 1, 0},
                                           LastDotCase{12, 0, 12}, LastDotCase{20, 1, 19}, LastDotCase{20, 2, 19},
                                           LastDotCase{33, 1, 33}, LastDotCase{33, 2, 31}, LastDotCase{3, 2, 1},
                                           LastDotCase{27, 7, 27},     // a difficulty outside 1-2 acts as 0
                                           LastDotCase{27, -1, 27}));

TEST_F(PageRules, LinePictureCellsRunOverTwoSheetsThenTheOutline) {
  // Addresses are compared, so an equal copy of a cell would not do. Both sides of the change from
  // one sheet to the next, 16 and 17, are covered.
  EXPECT_EQ(&lib::dots_level_uv(1), &a_s1p4k::p1);
  EXPECT_EQ(&lib::dots_level_uv(16), &a_s1p4k::p16);
  EXPECT_EQ(&lib::dots_level_uv(17), &a_s2p4k::p17);
  EXPECT_EQ(&lib::dots_level_uv(32), &a_s2p4k::p32);
  EXPECT_EQ(&lib::dots_level_uv(33), &a_s3p1k::kontur);
  for (int other : {0, -1, 34, 1000}) EXPECT_EQ(&lib::dots_level_uv(other), &a_s0::p0) << other;
}

TEST_F(PageRules, AStoredCounterAtOrBeyondTheLastDotCompletesThePage) {
  gl::total_dots = 20;
  appg::cfg->set_dot(19);
  EXPECT_FALSE(lib::dots_complete());
  EXPECT_FALSE(lib::painting_open());
  appg::cfg->set_dot(20);
  EXPECT_TRUE(lib::dots_complete());
  appg::cfg->set_dot(27);  // the page had more dots once
  EXPECT_TRUE(lib::dots_complete());
  // The counter 27 is above a last dot of -1, so a bare comparison would call a missing page
  // complete.
  gl::total_dots = -1;     // no page
  EXPECT_FALSE(lib::dots_complete());
  // Mode 3 opens painting even though dots_complete has just returned false.
  appg::cfg->mode(3);
  EXPECT_TRUE(lib::painting_open());
}

TEST_F(PageRules, LabelsAreConsecutiveAtEveryDifficulty) {
  // Dots 1, 3, ... 19 of a 20-dot page at difficulty 1 read 1 .. 10; counted back, 10 .. 1.
  difficulty(1);
  gl::total_dots = 20;
  for (int a = 1; a <= 19; a += 2) {
    // The argument counts from 0, so dot 7 is index 6, and 6 / 2 + 1 gives label 4. Counting back
    // from dot 1 asks for index 19, which gives 19 / 2 + 1 = 10.
    EXPECT_EQ(PageLoader::dot_order_string(a - 1, true), std::to_string((a + 1) / 2));
    EXPECT_EQ(PageLoader::dot_order_string(gl::total_dots - a, true), std::to_string(10 - (a - 1) / 2));
  }
  difficulty(2);
  language("de");
  EXPECT_EQ(PageLoader::dot_order_string(6, true), "3");  // dot 7
  EXPECT_EQ(PageLoader::dot_order_string(6, false), "C");
  difficulty(0);
  // The number table ends at index 98 and the letter table at 34; an index outside them gives an
  // empty label.
  EXPECT_EQ(PageLoader::dot_order_string(98, true), "99");
  EXPECT_EQ(PageLoader::dot_order_string(99, true), "");
  EXPECT_EQ(PageLoader::dot_order_string(-1, true), "");
  EXPECT_EQ(PageLoader::dot_order_string(35, false), "");
}

struct LetterCase {
  const char* language;
  int index;
  const char* letter;
};

class Letters : public PageRules, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(Letters, FollowTheInterfaceLanguage) {
  language(GetParam().language);
  EXPECT_EQ(PageLoader::dot_order_string(GetParam().index, false), GetParam().letter);
}

// Small letters follow the capitals, so their start depends on the alphabet's length. French has
// 26 capitals and index 26 is "a"; Spanish has 27 with the extra one at 14, so index 34 is the
// eighth small letter, "h"; Russian has 33, which makes 34 the second small letter.
INSTANTIATE_TEST_SUITE_P(PageRules, Letters,
                         ::testing::Values(LetterCase{"de", 0, "A"}, LetterCase{"de", 14, "O"},
                                           LetterCase{"fr", 26, "a"}, LetterCase{"fr", 34, "i"},
                                           LetterCase{"fr", 25, "Z"},
                                           LetterCase{"es", 14, "\u00D1"}, LetterCase{"es", 34, "h"},
                                           LetterCase{"ru", 0, "\u0410"}, LetterCase{"ru", 6, "\u0401"},
                                           LetterCase{"ru", 32, "\u042F"}, LetterCase{"ru", 34, "\u0431"}));

}  // namespace
