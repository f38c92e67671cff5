// This edition has neither the rating prompt nor cross-promotion: however many pages are
// completed, no menu offers a rating, other games or the advertising switch, and the rating
// counters keep the values stored before.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "switches/setgg.h"
#include "tests/scenario/gate_scenario.h"
#include "tests/scenario/menus_scenario.h"
#include "tests/scenario/painting_script.h"

namespace {

using namespace menus_scenario;
using namespace gate_scenario;

// Stored counters that would make a rating due at once in an edition that asks for one.
const std::vector<std::string> rating_due{"rate_colored=7", "rate_last=0", "app_rate_later=1"};

bool any_text(const Json& scene, const std::string& text) {
  for (const auto& o : scene["objects"].a)
    if (o["text"].type == Json::Type::object && o["text"]["value"].s == text) return true;
  return false;
}

void expect_no_rating_nor_promotion(const puzzle_scenario::GameRun& r) {
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_FALSE(exists(r.scene, "app/menu/Rate"));
  EXPECT_FALSE(exists(r.scene, "app/menu/AdMenu"));
  EXPECT_FALSE(any_text(r.scene, "Want more games?"));
  EXPECT_EQ(r.prefs["rate_colored"].as_int(), 7) << "a completed page is not counted";
  EXPECT_EQ(r.prefs["rate_last"].as_int(), 0);
}

struct MenuCase {
  const char* name;
  std::string open;  // from the settings menu
  const char* menu;
};

class EditionMenus : public ::testing::TestWithParam<MenuCase> {};

TEST_P(EditionMenus, AfterACompletedPageNoMenuOffersARatingOtherGamesOrTheAdvertisingSwitch) {
  if (setgg::RATE() || setgg::AD()) GTEST_SKIP() << "this build rates or promotes";
  const std::string completed = painting_script::join_all_dots();
  TempFolder data;
  const auto r = run(data, through_gate(rating_due, {}, completed) + GetParam().open + past_animation + past_animation,
                     rating_due);
  EXPECT_TRUE(exists(r.scene, GetParam().menu)) << r.result.output;
  expect_no_rating_nor_promotion(r);
  // The settings' plain grid: the advertising switch (and the rating button) would make it wider.
  if (std::string(GetParam().menu) == settings) {
    EXPECT_FALSE(exists(r.scene, std::string(settings) + "/r1b5"));
    EXPECT_FALSE(exists(r.scene, std::string(settings) + "/r2b3"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Each, EditionMenus,
    ::testing::Values(MenuCase{"settings", "", settings},
                      MenuCase{"about", press("r2b4"), "app/menu/About"},
                      MenuCase{"arithmetic", press("r1b4"), "app/menu/SettingsMath"},
                      MenuCase{"pages", escape() + past_animation + press("pages-button"), pages_menu},
                      MenuCase{"modes", escape() + past_animation + press("pages-button") + past_animation + press("r1b6"),
                               "app/menu/SettingsMode"},
                      MenuCase{"dots", escape() + past_animation + press("pages-button") + past_animation + press("r2b6"),
                               "app/menu/SettingsDot"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

constexpr const char* overlay_text = "app/debug/debug-text";

// The debug overlay is there only in a build made with it: the newest line on top.
TEST(DebugOverlayScenario, ShowsTheLogNewestFirstOnlyInABuildMadeWithIt) {
  TempFolder data;
  const auto r = run(data, std::string(settle) + press("pages-button") + past_animation + escape() + past_animation);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  if (!DOTS_DEBUG_OVERLAY_BUILD) {
    EXPECT_FALSE(exists(r.scene, "app/debug"));
    return;
  }
  const Json& text = dumped_object(r.scene, overlay_text);
  ASSERT_EQ(text.type, Json::Type::object) << r.result.output;
  const std::string& shown = text["text"]["value"].s;
  // The last two different lines the game wrote, a then b: b stands above a.
  std::vector<std::string> lines;
  std::stringstream output(r.result.output);
  for (std::string line; std::getline(output, line);)
    if (!line.empty() && shown.find("] : " + line) != std::string::npos) lines.push_back(line);
  ASSERT_GE(lines.size(), 2u) << shown;
  std::string b = lines.back(), a;
  for (auto it = lines.rbegin(); it != lines.rend() && a.empty(); ++it)
    if (*it != b) a = *it;
  ASSERT_FALSE(a.empty()) << shown;
  EXPECT_LT(shown.find("] : " + b), shown.find("] : " + a)) << shown;
}

// The overlay is made once, at the first start: a rebuild of the play screen takes it away, and a
// second rebuild does not bring it back. The play screen itself comes back each time.
TEST(DebugOverlayScenario, ARebuildOfThePlayScreenRemovesItForGood) {
  TempFolder data;
  const std::string rebuilt = std::string("rebuild\n") + settle;
  const auto r = run(data, std::string(settle) + rebuilt + rebuilt);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_FALSE(exists(r.scene, "app/debug"));
  EXPECT_TRUE(exists(r.scene, "app/level")) << r.result.output;
  EXPECT_TRUE(exists(r.scene, "app/menu"));
  EXPECT_TRUE(exists(r.scene, "app/music")) << "the music player stays through a rebuild";
}

}  // namespace
