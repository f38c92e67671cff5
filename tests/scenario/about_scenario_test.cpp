// The about panel in the real program: it opens from the settings menu with the family's name,
// this edition's title and the version line; the icon and "close" bring the settings back, Back
// returns to the game, and "privacy" opens the privacy page while the panel stays and no rating is
// recorded. Its privacy label takes one or two lines as the language needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenario/gate_scenario.h"
#include "tests/scenario/menus_scenario.h"

namespace {

using namespace menus_scenario;
using namespace gate_scenario;

constexpr const char* about = "app/menu/About";
// The steps of a run are text joined in order. This one presses the button and waits for the
// animation to end, and each test puts it after through_gate().
const std::string open_about = press("r2b4") + past_animation;

// Compares whole texts, so a label that merely contains the wanted words does not count.
bool has_text(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Whether "menu" holds no menu (only what is not a menu root: the backdrop goes with its menu).
bool no_menu_left(const Json& scene) {
  // The check knows just the names listed here. A new menu under "app/menu" has to be added, or
  // one left open would go unnoticed.
  for (const char* menu : {"About", "Settings", "KidsProtect", "PagesMenu", "ChangeColors", "SettingsMode",
                           "SettingsDot", "SettingsMath", "Rate", "AdMenu"})
    if (exists(scene, std::string("app/menu/") + menu)) return false;
  return true;
}

TEST(AboutScenario, TheAboutButtonOpensThePanelWithTheFamilyTheEditionAndTheVersion) {
  TempFolder data;
  const auto r = run(data, through_gate() + open_about);
  // A failed run ends the test here with the program's output, before the scene is looked at.
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  ASSERT_TRUE(exists(r.scene, about)) << r.result.output;
  EXPECT_FALSE(exists(r.scene, settings));
  const auto texts = texts_under(r.scene, about);
  EXPECT_TRUE(has_text(texts, "Zedudiz avu Rovu"));
  EXPECT_TRUE(has_text(texts, "Quorin Animals")) << "this edition's title";
  EXPECT_TRUE(has_text(texts, "2.1.1 - c97f612"));
  for (const char* b : {"rate-bg", "close", "privacy"}) EXPECT_TRUE(exists(r.scene, std::string(about) + "/" + b)) << b;
}

struct LeaveCase {
  const char* name;
  // Steps added once the panel is open.
  std::string how;
  // Tells the two outcomes apart: the settings stand again, or no menu is left at all.
  bool settings_back;
};

class AboutLeaving : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(AboutLeaving, TheIconAndCloseBringTheSettingsBackAndBackReturnsToTheGame) {
  TempFolder data;
  // Waits twice as long as opening does, as a scene taken midway could still hold the panel that
  // is leaving.
  const auto r = run(data, through_gate() + open_about + GetParam().how + past_animation + past_animation);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_FALSE(exists(r.scene, about));
  EXPECT_EQ(exists(r.scene, settings), GetParam().settings_back) << r.result.output;
  // Asked for Back alone, since in the other two cases the settings are expected to stand and the
  // answer would be no.
  if (!GetParam().settings_back) {
    EXPECT_TRUE(no_menu_left(r.scene));
  }
}

INSTANTIATE_TEST_SUITE_P(Each, AboutLeaving,
                         ::testing::Values(LeaveCase{"close", press("close"), true},
                                           LeaveCase{"icon", press("rate-bg"), true},
                                           LeaveCase{"back", escape(), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AboutScenario, PrivacyOpensThePrivacyPageThePanelStaysAndNoRatingIsRecorded) {
  TempFolder data;
  const auto r = run(data, through_gate() + open_about + press("privacy") + past_animation);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  const auto at = r.result.output.find("Open Url: ");
  // Must stop the test, because substr throws when it is given npos as its start.
  ASSERT_NE(at, std::string::npos) << r.result.output;
  // Cuts out the log line from "Open Url: " up to its line break. Should the output end without
  // one, the length becomes huge and substr takes what is left.
  const std::string line = r.result.output.substr(at, r.result.output.find('\n', at) - at);
  EXPECT_TRUE(line.ends_with("/privacy-apps")) << line;
  // One press must open the page once, so the very same line may not occur again.
  EXPECT_EQ(count_lines(r.result.output, line), 1);
  EXPECT_TRUE(exists(r.scene, about)) << "the panel stays open";
  EXPECT_EQ(r.prefs["app_version_rated"].as_int(), 0) << "only the rating link records a rating";
}

struct LanguageCase {
  const char* lang;
  const char* family;
  const char* title;
  // One entry for each line the label is broken into, so "Política" and "de privacidad" stand for
  // a label of two lines.
  std::vector<std::string> privacy_lines;
};

class AboutLanguages : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(AboutLanguages, ThePanelSpeaksTheLanguageAndThePrivacyLabelTakesTheLinesItNeeds) {
  const LanguageCase& c = GetParam();
  const std::vector<std::string> options{"--lang", c.lang};
  TempFolder data;
  // The same options go to through_gate and to run, so that the steps and the program they drive
  // agree on the language.
  const auto r = run(data, through_gate({}, options) + open_about, {}, options);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  const auto texts = texts_under(r.scene, about);
  EXPECT_TRUE(has_text(texts, c.family));
  EXPECT_TRUE(has_text(texts, c.title));
  // Looks below the privacy button alone, so that the panel's other texts do not enter the count.
  const auto label = texts_under(r.scene, std::string(about) + "/privacy");
  for (const auto& line : c.privacy_lines) EXPECT_TRUE(has_text(label, line)) << line;
  // Finding each expected line would not notice an extra one, but the count does: English needs 2
  // texts, Spanish 4.
  EXPECT_EQ(label.size(), 2 * c.privacy_lines.size()) << "each line and its shadow";
}

INSTANTIATE_TEST_SUITE_P(
    Each, AboutLanguages,
    ::testing::Values(LanguageCase{"en", "Zedudiz avu Rovu", "Quorin Animals", {"Privacy Policy"}},
                      LanguageCase{"de", "Punkt zu Punkt", "Quorins Tiere", {"Datenschutzerklärung"}},
                      LanguageCase{"es", "Unir los puntos", "Los animales de Quorin", {"Política", "de privacidad"}},
                      LanguageCase{"ru", "Соедини точки", "Звери Корина", {"Политика", "Конфиденциальности"}},
                      LanguageCase{"fr", "Points à relier", "Les animaux de Quorin", {"Politique de", "confidentialité"}}),
    [](const auto& info) { return std::string(info.param.lang); });

}  // namespace
