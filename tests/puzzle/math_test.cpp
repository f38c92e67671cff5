// Arithmetic examples: every operation over many seeds keeps its ranges and gives one right
// answer among four distinct ones; the settings switch ranges off against each other.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/random.h"
#include "puzzle/math.h"
#include "lifecycle/appg.h"
#include "storage/config.h"
#include "toolkit/atlas/atlas_math.h"

namespace {

// Tests the arithmetic examples and their settings against a fresh Config. The settings are one
// stored number, the product of a prime for each enabled operation. Math::gen draws an operation
// and operands from the engine's random source and leaves the text, the answers and the range in
// Math's shared fields, which the tests read back. Seeding therefore comes before gen, and the
// fields hold just the latest example.
class MathTest : public ::testing::Test {
 protected:
  void SetUp() override { appg::cfg = std::make_unique<Config>(); }
  void TearDown() override { appg::cfg.reset(); }
};

struct Parsed {
  // The -1 in a marks text that could not be split; callers need to test a alone.
  int a = -1, b = -1;
};

// "a<sign>b" as two numbers; a = -1 when the text is not of that form.
Parsed split(const std::string& text, const std::string& sign) {
  const auto at = text.find(sign);
  Parsed p;
  // A sign that is missing, first or last is turned away here, which also keeps stoi from an empty
  // string, on which it would throw.
  if (at == std::string::npos || at == 0 || at + sign.size() >= text.size()) return p;
  std::size_t used = 0;
  p.a = std::stoi(text.substr(0, at), &used);
  // stoi stops quietly at the first character that is no digit, so the count it used must match
  // the whole part: "3x" would use 1 of 2 characters.
  if (used != at) p.a = -1;
  // The sign's size is in bytes. The multiplication and division signs take two each in UTF-8, so
  // skipping one would leave half a character before b.
  const std::string rest = text.substr(at + sign.size());
  p.b = std::stoi(rest, &used);
  if (used != rest.size()) p.a = -1;
  return p;
}

struct OperationCase {
  const char* name;
  int settings;        // math_v with only this operation enabled
  const char* sign;
  int range;           // answers and wrong answers lie in 0 .. range - 1
  // The operands are allowed for this operation; the result when they are, else -1.
  int (*result)(int a, int b);
};

// The margin itself is excluded: with 11, 4+6 gives 10 and 5+6 gives -1, the mark for operands not
// allowed.
int sum_below(int a, int b, int margin) { return a >= 0 && b >= 0 && a + b < margin ? a + b : -1; }
// b between 0 and a keeps both a and the difference from going below zero.
int difference_below(int a, int b, int margin) { return a < margin && b >= 0 && b <= a ? a - b : -1; }

const OperationCase operation_cases[] = {
    {"Plus10", 2, "+", 11, [](int a, int b) { return sum_below(a, b, 11); }},
    {"Plus20", 3, "+", 21, [](int a, int b) { return sum_below(a, b, 21); }},
    {"Plus99", 5, "+", 100, [](int a, int b) { return sum_below(a, b, 100); }},
    {"Minus10", 7, "-", 11, [](int a, int b) { return difference_below(a, b, 11); }},
    {"Minus20", 11, "-", 21, [](int a, int b) { return difference_below(a, b, 21); }},
    {"Minus99", 13, "-", 100, [](int a, int b) { return difference_below(a, b, 100); }},
    {"Multiplication", 17, "\xC3\x97",  100, [](int a, int b) {
       // One factor runs from 0 to 10 and the other from 1 to 9, in either order: 10 by 9 is
       // allowed, 10 by 10 and 0 by 0 are not.
       const bool fits = (a >= 0 && a <= 10 && b >= 1 && b <= 9) || (b >= 0 && b <= 10 && a >= 1 && a <= 9);
       return fits ? a * b : -1;
     }},
    {"Division", 19, "\xC3\xB7", 11, [](int a, int b) {
       // b >= 1 is tested first so that the remainder is never taken by zero.
       const bool fits = b >= 1 && b <= 9 && a >= 0 && a % b == 0 && a / b <= 10;
       return fits ? a / b : -1;
     }},
};

class EveryOperation : public MathTest, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(EveryOperation, OverAThousandSeedsExamplesKeepTheirRangesAndOneAnswerIsRight) {
  const OperationCase& c = GetParam();
  appg::cfg->math(c.settings);
  for (std::uint32_t seed = 0; seed < 1000; ++seed) {
    // The seed is set anew for each example, so the seed shown in a failure's trace is enough to
    // repeat it.
    engine::random().seed(seed);
    Math::gen();
    SCOPED_TRACE("seed " + std::to_string(seed) + ": " + Math::example);
    const Parsed p = split(Math::example, c.sign);
    ASSERT_GE(p.a, 0);
    const int result = c.result(p.a, p.b);
    ASSERT_GE(result, 0) << "operands outside the operation's ranges";
    EXPECT_EQ(Math::range, c.range);
    const std::string answers[4] = {Math::ansver, Math::error1, Math::error2, Math::error3};
    std::set<int> distinct;
    int right = 0;
    for (const auto& a : answers) {
      const int v = std::stoi(a);
      // Turning the number back into text catches what stoi overlooks, such as a leading zero or
      // trailing characters.
      EXPECT_EQ(std::to_string(v), a);
      EXPECT_GE(v, 0);
      EXPECT_LT(v, c.range);
      distinct.insert(v);
      // The comparison adds 1 for each answer equal to the result, so right must end at 1.
      right += v == result;
    }
    EXPECT_EQ(std::stoi(Math::ansver), result);
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_EQ(right, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Math, EveryOperation, ::testing::ValuesIn(operation_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MathTest, OnlyEnabledOperationsAreDrawnAndEachOfThemIs) {
  // 17 * 19 = 323 enables multiplication and division and nothing else.
  appg::cfg->math(17 * 19);
  std::set<Math::Mode> seen;
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    engine::random().seed(seed);
    seen.insert(Math::get_rand());
  }
  EXPECT_EQ(seen, (std::set<Math::Mode>{Math::Mode::Multiplication, Math::Mode::Division}));
}

TEST_F(MathTest, ZeroPlusZeroDrawsItsWrongAnswersAboveZero) {
  // Plus10 with seeds until the example is 0+0.
  appg::cfg->math(2);
  bool found = false;
  // The loop stops before another gen once 0+0 appears, so Math's fields still hold that example
  // below. The upper bound turns a missing 0+0 into a failure and not an endless loop.
  for (std::uint32_t seed = 0; seed < 20000 && !found; ++seed) {
    engine::random().seed(seed);
    Math::gen();
    found = Math::example == "0+0";
  }
  ASSERT_TRUE(found);
  // The right answer 0 is the bottom of the range, so wrong answers can lie only above it, from 1
  // to 10.
  for (const auto& w : {Math::error1, Math::error2, Math::error3}) {
    EXPECT_GE(std::stoi(w), 1);
    EXPECT_LE(std::stoi(w), 10);
  }
}

struct SettingsStep {
  int start;
  int mode;
  bool enable;
  int expected;
};

class SettingsSteps : public MathTest, public ::testing::WithParamInterface<SettingsStep> {};

TEST_P(SettingsSteps, RangesExcludeEachOtherAndOneOperationStays) {
  const SettingsStep& s = GetParam();
  appg::cfg->math(s.start);
  Math::set_settings(s.mode, s.enable);
  EXPECT_EQ(appg::cfg->math(), s.expected);
}

// 33 is 3 * 11, Plus20 with Minus20. Enabling mode 2 takes out the 3 and puts in a 5, 33 / 3 * 5 =
// 55, while the 11 stays. Multiplication has no rival range and just multiplies: 33 * 17 = 561.
// Switching off the sole operation falls back to Plus20, so the product doesn't drop to 1.
INSTANTIATE_TEST_SUITE_P(Math, SettingsSteps,
                         ::testing::Values(SettingsStep{33, 2, true, 55},       // Plus99 replaces Plus20
                                           SettingsStep{55, 0, true, 22},       // then Plus10 replaces Plus99
                                           SettingsStep{33, 5, true, 39},       // Minus99 replaces Minus20
                                           SettingsStep{33, 1, true, 33},       // already on: unchanged
                                           SettingsStep{33, 6, true, 561},      // multiplication adds on
                                           SettingsStep{2, 0, false, 3},        // the only one off: Plus20
                                           SettingsStep{3, 1, false, 3},        // Plus20 alone stays
                                           SettingsStep{33, 7, false, 33},      // off when off: unchanged
                                           SettingsStep{33, 8, true, 33}));     // no such operation

TEST_F(MathTest, SettingsOutsideTheOperationsAreOffAndPictureTheirState) {
  appg::cfg->math(33);
  EXPECT_FALSE(Math::get_settings(-1));
  EXPECT_FALSE(Math::get_settings(8));
  EXPECT_TRUE(Math::get_settings(int(Math::Mode::Plus20)));
  EXPECT_EQ(&Math::get_tex(int(Math::Mode::Plus20)), &a_math::plus20on);
  EXPECT_EQ(&Math::get_tex(int(Math::Mode::Division)), &a_math::division_off);
  // A mode outside the operations gets the plus10on picture, although Plus10 is off in 33.
  EXPECT_EQ(&Math::get_tex(9), &a_math::plus10on);
  // Division is off, so the toggle enables it and multiplies the settings by 19.
  Math::toggle_settings(int(Math::Mode::Division));
  EXPECT_EQ(appg::cfg->math(), 33 * 19);
}

}  // namespace
