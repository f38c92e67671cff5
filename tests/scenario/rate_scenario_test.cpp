// The rating prompt, in a build whose store takes ratings (configure with DOTS_STORE=partner or
// amazon; skipped elsewhere): it comes half a second after the settings menu builds once the third
// page is completed; "no" brings the settings back, "ok" opens the store page, the picture and
// the stars ask the parental gate first, and the box switches the reminder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "switches/setgg.h"
#include "tests/scenario/gate_scenario.h"
#include "tests/scenario/menus_scenario.h"
#include "tests/scenario/painting_script.h"

namespace {

using namespace menus_scenario;
using namespace gate_scenario;

constexpr const char* prompt = "app/menu/Rate";
// Three pages completed, none asked about yet: the prompt is due.
const std::vector<std::string> due{"rate_colored=3", "rate_last=0"};

#define SKIP_WITHOUT_RATING() \
  if (!setgg::RATE()) GTEST_SKIP() << "this build's store takes no ratings"

TEST(RateScenario, TheThirdCompletedPageBringsThePromptHalfASecondAfterTheSettings) {
  SKIP_WITHOUT_RATING();
  const std::vector<std::string> two{"rate_colored=2", "rate_last=0"};
  TempFolder data;
  const auto r = run(data, through_gate(two, {}, painting_script::join_all_dots()) + past_animation, two);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_TRUE(exists(r.scene, prompt)) << r.result.output;
  EXPECT_FALSE(exists(r.scene, settings));
  EXPECT_EQ(r.prefs["rate_colored"].as_int(), 3);
  EXPECT_EQ(r.prefs["rate_last"].as_int(), 3) << "asked now";
}

TEST(RateScenario, TwoCompletedPagesBringNoPrompt) {
  SKIP_WITHOUT_RATING();
  const std::vector<std::string> two{"rate_colored=2", "rate_last=0"};
  TempFolder data;
  const auto r = run(data, through_gate(two) + past_animation, two);
  EXPECT_FALSE(exists(r.scene, prompt));
  EXPECT_TRUE(exists(r.scene, settings));
}

struct PressCase {
  const char* name;
  const char* button;
  const char* then_open;  // the menu on screen afterwards, or "" for none
  bool store_opened;
};

class RatePresses : public ::testing::TestWithParam<PressCase> {};

TEST_P(RatePresses, EachButtonLeadsWhereItShould) {
  SKIP_WITHOUT_RATING();
  const PressCase& c = GetParam();
  TempFolder data;
  const auto r = run(data, through_gate(due) + past_animation + press(c.button) + past_animation + past_animation, due);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_FALSE(exists(r.scene, prompt)) << r.result.output;
  if (*c.then_open) {
    EXPECT_TRUE(exists(r.scene, c.then_open)) << r.result.output;
  }
  EXPECT_EQ(r.result.output.find("Open Url: ") != std::string::npos, c.store_opened) << r.result.output;
}

INSTANTIATE_TEST_SUITE_P(Each, RatePresses,
                         ::testing::Values(PressCase{"no", "no", settings, false},
                                           PressCase{"ok", "ok", "", true},
                                           PressCase{"star", "star3", gate, false},
                                           PressCase{"picture", "rate-bg", gate, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RateScenario, TheRemindBoxSwitchesTheReminderOffAndOnAgain) {
  SKIP_WITHOUT_RATING();
  TempFolder once, twice;
  const std::string opened = through_gate(due) + past_animation;
  const auto off = run(once, opened + press("rem") + "frames 5\n", due);
  EXPECT_EQ(off.prefs["app_rate_later"].as_int(), 0) << off.result.output;
  EXPECT_TRUE(exists(off.scene, prompt)) << "the prompt stays";
  const auto on = run(twice, opened + press("rem") + "frames 5\n" + press("rem") + "frames 5\n", due);
  EXPECT_EQ(on.prefs["app_rate_later"].as_int(), 1);
}

}  // namespace
