// The grown-ups' corner in the real program: the settings button opens the parental gate, the
// three named digits open the settings menu, wrong digits give new digits and three failures
// open nothing; every way of closing the gate cancels. Each setting changed through the menus is
// stored and kept across a restart, and the gate speaks all five languages.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "switches/setgg.h"
#include "tests/scenario/gate_scenario.h"
#include "tests/scenario/menus_scenario.h"

namespace {

using namespace menus_scenario;
using namespace gate_scenario;

constexpr const char* math_menu = "app/menu/SettingsMath";

// Plays the start-up and a press of the settings button, then judges the scene at the end of the
// run. The digits are read in English, the default of named_digits, since no --lang is passed.
TEST(GateScenario, TheSettingsButtonOpensTheGateWithThreeDifferentDigitsAndTheWholeKeypad) {
  TempFolder data;
  const auto r = run(data, open_gate);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  ASSERT_TRUE(exists(r.scene, gate));
  EXPECT_FALSE(exists(r.scene, settings)) << "nothing behind the gate opens by itself";
  const auto digits = named_digits(r.scene);
  ASSERT_EQ(digits.size(), 3u);
  // All three pairs are compared because neighbours that differ do not rule out a repeat: 4, 7, 4
  // would pass the first two checks.
  EXPECT_NE(digits[0], digits[1]);
  EXPECT_NE(digits[1], digits[2]);
  EXPECT_NE(digits[0], digits[2]);
  for (int d = 1; d <= 9; ++d) EXPECT_TRUE(exists(r.scene, std::string(gate) + "/mnum" + std::to_string(d))) << d;
  EXPECT_TRUE(exists(r.scene, std::string(gate) + "/mclose"));
}

TEST(GateScenario, TheThreeNamedDigitsOpenTheSettingsAfterTheGateHasGone) {
  TempFolder data;
  // through_gate makes a run of its own in a separate folder to read the digits, then returns a
  // script that starts again from the beginning. This works as long as the same start names the
  // same digits in both runs.
  const auto r = run(data, through_gate());
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_FALSE(exists(r.scene, gate));
  ASSERT_TRUE(exists(r.scene, settings)) << r.result.output;
  // This edition has neither rating nor cross-promotion: seven options, four on top; a build whose
  // store takes ratings has the rating button as well.
  for (const char* b : {"r1b1", "r1b2", "r1b3", "r1b4", "r2b1", "r2b2", "r2b4", "r0b1"})
    EXPECT_TRUE(exists(r.scene, std::string(settings) + "/" + b)) << b;
  // Comparing with the switch checks both directions: the button must be there when the switch is
  // on and absent when it is off.
  EXPECT_EQ(exists(r.scene, std::string(settings) + "/r1b5"), setgg::AD());
  EXPECT_EQ(exists(r.scene, std::string(settings) + "/r2b3"), setgg::RATE());
}

// The script grows by one wrong key per round and is replayed from the start in a new folder.
// Round 1 sees the first gate, round 2 the gate after one failure, round 3 the gate after two; the
// run after the loop plays all three failures.
TEST(GateScenario, AWrongDigitGivesNewDigitsAndTheThirdFailureOpensNothing) {
  std::string script = open_gate;
  std::vector<int> before;
  for (int attempt = 1; attempt <= 3; ++attempt) {
    TempFolder data;
    const auto r = run(data, script);
    ASSERT_TRUE(exists(r.scene, gate)) << "attempt " << attempt << "\n" << r.result.output;
    const auto digits = named_digits(r.scene);
    ASSERT_EQ(digits.size(), 3u);
    // On the first round `before` is still empty, so there is nothing to compare. The vectors are
    // compared in order, so the same digits in another order count as new.
    if (attempt > 1) {
      EXPECT_NE(digits, before) << "a new gate names new digits";
    }
    before = digits;
    // A single key makes the failure, because wrong_for differs from the first digit: 1, 5, 7
    // gives key 2, while 4, 1, 7 gives key 1. The digits must come from this round's scene, as
    // they change after a failure.
    script += key(wrong_for(digits)) + past_animation + "frames 20\n";
  }
  TempFolder data;
  const auto done = run(data, script + past_animation);
  EXPECT_FALSE(exists(done.scene, gate));
  EXPECT_FALSE(exists(done.scene, settings));
  EXPECT_FALSE(exists(done.scene, pages_menu)) << "no menu comes back over the bare play screen";
}

// Uses the right digits, so that the settings would open if the early keys counted; wrong ones
// would prove nothing about the timing.
TEST(GateScenario, KeysPressedWhileTheGateOpensDoNotCount) {
  TempFolder probe;
  const auto digits = named_digits(run(probe, open_gate).scene);
  ASSERT_EQ(digits.size(), 3u);
  // Same start as open_gate, but with 10 frames in place of the closing past_animation, so the
  // keys arrive while the gate is still moving.
  std::string early = std::string(settle) + press("settings-button") + "frames 10\n";
  for (int d : digits) early += key(d);
  TempFolder data;
  // The two waits match the end of through_gate, so a gate that had taken the digits would have
  // had time to give way to the settings.
  const auto r = run(data, early + past_animation + past_animation);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_TRUE(exists(r.scene, gate)) << "the gate still waits for its digits";
  EXPECT_FALSE(exists(r.scene, settings));
}

// One way of cancelling: `how` is a piece of script spliced in between the first and second digit,
// `name` becomes part of the test's name.
struct CancelCase {
  const char* name;
  std::string how;
};

class GateCancel : public ::testing::TestWithParam<CancelCase> {};

TEST_P(GateCancel, ClosingTheGateOpensNothingEvenWithTheRightDigitsPressedAfter) {
  // A separate run finds the digits first, because the script with the cancel in the middle has to
  // be complete before it is played.
  TempFolder probe;
  const auto digits = named_digits(run(probe, open_gate).scene);
  ASSERT_EQ(digits.size(), 3u);
  TempFolder data;
  // The first digit, then the cancel, then the other two while the gate closes.
  const auto r = run(data, open_gate + key(digits[0]) + GetParam().how + key(digits[1]) + key(digits[2]) +
                               past_animation + past_animation);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_FALSE(exists(r.scene, gate));
  EXPECT_FALSE(exists(r.scene, settings)) << r.result.output;
}

// The backdrop is pressed at a fixed pixel, with a frame after each step so that the move, the
// press and the release are seen apart. The names hold just letters and underscores, as GoogleTest
// requires of parameter names.
INSTANTIATE_TEST_SUITE_P(
    Ways, GateCancel,
    ::testing::Values(CancelCase{"escape", escape()}, CancelCase{"close_button", press("mclose")},
                      CancelCase{"backdrop", "mouse 120 360\nframes 1\nmouse_down\nframes 1\nmouse_up\nframes 1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LanguageCase {
  const char* lang;
  const char* heading;
  const char* instruction;
};

class GateLanguages : public ::testing::TestWithParam<LanguageCase> {};

// The same code goes to the program as --lang and to named_digits as the key of the word table, so
// a language without an entry there would make the lookup throw.
TEST_P(GateLanguages, TheGateSpeaksTheLanguage) {
  const LanguageCase& c = GetParam();
  TempFolder data;
  const auto r = run(data, open_gate, {}, {"--lang", c.lang});
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  const auto texts = texts_under(r.scene, gate);
  // The comparison is of whole strings, byte for byte, so a change of punctuation or capitals in
  // the game's text must be made in the table below as well.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), c.heading), 2) << "text and shadow";
  EXPECT_EQ(std::count(texts.begin(), texts.end(), c.instruction), 2);
  // named_digits splits at commas and trims nothing: "two,five,nine" gives 2, 5, 9, whereas a
  // space after a comma would spoil the match.
  EXPECT_EQ(named_digits(r.scene, c.lang).size(), 3u) << "the digits are named in the language's words";
}

INSTANTIATE_TEST_SUITE_P(
    Five, GateLanguages,
    ::testing::Values(LanguageCase{"en", "GROWN-UPS ONLY!", "Please enter the numbers below:"},
                      LanguageCase{"de", "NUR FÜR ELTERN!", "Bitte geben Sie die folgenden Zahlen ein:"},
                      LanguageCase{"es", "¡Solo para mayores de edad!", "Por favor ingresa los números a continuación:"},
                      LanguageCase{"ru", "ТОЛЬКО ДЛЯ РОДИТЕЛЕЙ!", "Пожалуйста, введите показанные ниже цифры:"},
                      LanguageCase{"fr", "PARENTS UNIQUEMENT!", "Veuillez inscrire les numéros ci-dessous:"}),
    [](const auto& info) { return std::string(info.param.lang); });

TEST(SettingsScenario, EverySettingReachesTheStoreAndSurvivesARestart) {
  const std::string opened = through_gate();
  // Difficulty twice, hints, music and sound once each, then the small-children switch (which
  // closes the menu). With the advertising switch the grid has five on top, music the last of them.
  const char* music = setgg::AD() ? "r1b5" : "r2b1";
  // Sound comes right after music in the grid, so it moves with it: r1b5 then r2b1 with the
  // advertising switch, r2b1 then r2b2 without.
  const char* sound = setgg::AD() ? "r2b1" : "r2b2";
  // r1b1 has to come last: it closes the menu, and the presses after it would find no settings
  // buttons.
  const std::string changes = press("r1b2") + press("r1b2") + press("r1b3") + press(music) + press(sound) +
                              press("r1b1") + past_animation + past_animation;
  TempFolder data;
  const auto r = run(data, opened + changes);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_EQ(r.prefs["difficulty"].as_int(), 2);
  EXPECT_EQ(r.prefs["hint"].as_int(), 1);
  EXPECT_EQ(r.prefs["small_kids"].as_int(), 1);
  // Music and sound are checked for not being off; the exact level is left to the volume line in
  // the log below.
  EXPECT_NE(r.prefs["music"].as_int(), 0);
  EXPECT_NE(r.prefs["sound"].as_int(), 0);
  EXPECT_FALSE(exists(r.scene, settings)) << "the small-children switch closes the menu";
  // The music's volume follows at once: from the middle level to the loud one.
  EXPECT_EQ(count_lines(r.result.output, "Audio source set music volume 0.468 loop"), 1) << r.result.output;

  // The restart is a second run in the same folder with no preferences passed and no menu touched,
  // so the values must come from what the first run stored.
  const auto again = run(data, settle);
  for (const char* k : {"difficulty", "hint", "small_kids", "music", "sound"})
    EXPECT_EQ(again.prefs[k].as_int(), r.prefs[k].as_int()) << k;
}

// Three fresh folders share one start: the first run reads the initial value, the second toggles
// it, the third toggles it and closes the submenu.
TEST(SettingsScenario, TheArithmeticSubmenuTogglesAndStaysOpenAndItsCloseReturnsToTheSettings) {
  const std::string opened = through_gate();
  TempFolder data;
  const auto before = run(data, opened);
  const int stored = before.prefs["math"].as_int();
  TempFolder data2;
  // r1b1 names a button in both menus: the small-children switch in the settings, the toggle in
  // the submenu. The two waits after r1b4 let the submenu take over before the press.
  const auto toggled = run(data2, opened + press("r1b4") + past_animation + past_animation + press("r1b1") +
                                      "frames 5\n");
  ASSERT_EQ(toggled.result.status, 0) << toggled.result.output;
  EXPECT_TRUE(exists(toggled.scene, math_menu)) << toggled.result.output;
  EXPECT_NE(toggled.prefs["math"].as_int(), stored);
  TempFolder data3;
  const auto back = run(data3, opened + press("r1b4") + past_animation + past_animation + press("r1b1") +
                                   press("r0b1") + past_animation + past_animation);
  EXPECT_FALSE(exists(back.scene, math_menu));
  EXPECT_TRUE(exists(back.scene, settings)) << back.result.output;
  // Reuses the third folder, so this is a restart after the toggle and the close. One press from
  // the same start must give the value seen in the second folder.
  const auto restarted = run(data3, settle);
  EXPECT_EQ(restarted.prefs["math"].as_int(), toggled.prefs["math"].as_int());
}

// One path through the menus and its result: in mode_arithmetic, r1b6 opens SettingsMode and r2b2
// there must store 6 under "mode".
struct ChoiceCase {
  const char* name;
  const char* side_button;  // on the pages menu
  const char* choice;       // on the submenu
  const char* key;
  int value;
};

class SubmenuChoices : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SubmenuChoices, AChoiceIsStoredTheMenuClosesAndTheChoiceIsGreenNextTime) {
  const ChoiceCase& c = GetParam();
  // These submenus are reached from the pages menu, so no gate has to be passed and no digits
  // read.
  const std::string open_sub = std::string(settle) + press("pages-button") + past_animation + press(c.side_button) +
                               past_animation + past_animation;
  TempFolder data;
  const auto r = run(data, open_sub + press(c.choice) + past_animation + past_animation);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_EQ(r.prefs[c.key].as_int(), c.value) << r.result.output;
  EXPECT_FALSE(exists(r.scene, "app/menu/SettingsMode"));
  EXPECT_FALSE(exists(r.scene, "app/menu/SettingsDot"));

  // Runs in the same folder as the choice, so the highlight has to come from the stored value.
  const auto reopened = run(data, open_sub);
  const std::string menu = std::string("app/menu/") + (std::string(c.side_button) == "r1b6" ? "SettingsMode" : "SettingsDot");
  const Json& chosen = testing_support::dumped_object(reopened.scene, menu + "/" + c.choice);
  // Makes sure the button was found in the dump before its colour is read.
  ASSERT_EQ(chosen.type, Json::Type::object) << reopened.result.output;
  EXPECT_EQ(chosen["renderer"]["vertex_color"][0].n, 0) << "green";
  EXPECT_EQ(chosen["renderer"]["vertex_color"][1].n, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Each, SubmenuChoices,
    ::testing::Values(ChoiceCase{"mode_arithmetic", "r1b6", "r2b2", "mode", 6},
                      ChoiceCase{"mode_letters", "r1b6", "r1b2", "mode", 4},
                      ChoiceCase{"dot_colour", "r2b6", "r1b4", "dot_color", 3},
                      ChoiceCase{"dot_shape", "r2b6", "r2b1", "dot_shape", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Button names give places, not meanings: r2b2 is the arithmetic choice in the cases above, yet it
// is present here too. The test therefore checks where the grid ends, with r2b2 there and r2b3
// gone.
TEST(SubmenuScenario, WithTheSmallChildrenSwitchOnThePlayModesHaveNoArithmetic) {
  TempFolder data;
  const auto r = run(data, std::string(settle) + press("pages-button") + past_animation + press("r1b6") +
                               past_animation + past_animation,
                     {"small_kids=1"});
  ASSERT_TRUE(exists(r.scene, "app/menu/SettingsMode")) << r.result.output;
  EXPECT_TRUE(exists(r.scene, "app/menu/SettingsMode/r2b2"));
  EXPECT_FALSE(exists(r.scene, "app/menu/SettingsMode/r2b3")) << "3 + 2 buttons";
}

TEST(SettingsScenario, TheSmallChildrenSwitchLeavesTheArithmeticMode) {
  const std::vector<std::string> prefs{"mode=6"};
  TempFolder data;
  // The same preferences go to the run that reads the digits and to the run that is judged, so
  // both start alike. The switch must then move the stored mode from 6 to 1.
  const auto r = run(data, through_gate(prefs) + press("r1b1") + past_animation + past_animation, prefs);
  ASSERT_EQ(r.result.status, 0) << r.result.output;
  EXPECT_EQ(r.prefs["small_kids"].as_int(), 1);
  EXPECT_EQ(r.prefs["mode"].as_int(), 1);
}

// Built in stages: each run replays the script so far from the start in a new folder, and its
// scene gives the pixel of the next button to steer to.
TEST(GateScenario, AControllerAloneGoesThroughTheGateAndChangesTheMode) {
  const std::vector<std::string> tv{"--tv"};
  // Must match the size the program runs at, since no --size is passed and pixels are worked out
  // from these numbers.
  constexpr int w = 1280, h = 720;
  const auto pad_press = [](const char* button) {
    return std::string("pad_down ") + button + "\nframes 1\npad_up " + button + "\nframes 1\n";
  };
  const std::string open = std::string(settle) + pad_press("command") + past_animation;
  TempFolder first;
  const auto shown = run(first, open, {}, tv);
  ASSERT_TRUE(exists(shown.scene, gate)) << shown.result.output;
  const auto digits = named_digits(shown.scene);
  ASSERT_EQ(digits.size(), 3u);
  // Controller input starts with the cursor in the centre, here 640, 360. From then on `at` must
  // follow the cursor, because steer works from where it stands to the target.
  Pixel at{w / 2.0, h / 2.0};
  std::string script = open;
  for (int d : digits) {
    const Pixel to = screen_pixel(shown.scene, std::string(gate) + "/mnum" + std::to_string(d), w, h);
    script += steer(at, to, h) + primary_press(Steering::stick);
    at = to;
  }
  script += std::string(past_animation) + past_animation;
  TempFolder second;
  const auto passed = run(second, script, {}, tv);
  ASSERT_TRUE(exists(passed.scene, settings)) << passed.result.output;

  // Back out of the settings, then the pages shortcut, the play-mode button and mode 4.
  std::string mode = script + pad_press("back") + past_animation + pad_press("action4") + past_animation;
  TempFolder third;
  const auto pages = run(third, mode, {}, tv);
  ASSERT_TRUE(exists(pages.scene, pages_menu)) << pages.result.output;
  const Pixel side = screen_pixel(pages.scene, std::string(pages_menu) + "/r1b6", w, h);
  // `at` is still the key of the last digit: since then just controller buttons were pressed and
  // the stick was not moved.
  mode += steer(at, side, h) + primary_press(Steering::stick) + past_animation + past_animation;
  TempFolder fourth;
  const auto sub = run(fourth, mode, {}, tv);
  ASSERT_TRUE(exists(sub.scene, "app/menu/SettingsMode")) << sub.result.output;
  const Pixel letters = screen_pixel(sub.scene, "app/menu/SettingsMode/r1b2", w, h);
  TempFolder fifth;
  // This leg starts at `side`, where the previous press left the cursor. r1b2 stores mode 4, as in
  // the mode_letters case.
  const auto chosen = run(fifth, mode + steer(side, letters, h) + primary_press(Steering::stick) + past_animation +
                                     past_animation, {}, tv);
  EXPECT_EQ(chosen.prefs["mode"].as_int(), 4) << chosen.result.output;
}

}  // namespace
