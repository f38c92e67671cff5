// Playing a page in the real program with scripts: sliding over the dots in order joins them all
// in every play mode and difficulty, the page finishes with the last dot and its celebration
// ends, a wrong dot is not joined, and a page left in the middle resumes at the same dot.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/puzzle_scenario.h"
#include "tests/support/temp_folder.h"

namespace {

using puzzle_scenario::run_game;
using testing_support::dumped_object;
using testing_support::Json;
using testing_support::TempFolder;

constexpr int page = 1;  // 12 dots, 4 regions

using puzzle_scenario::count_of;
using puzzle_scenario::dot_key;
using puzzle_scenario::last_dot;
using puzzle_scenario::thinning;

// Slides with the button held from dot to dot, two frames on each.
std::string slide(const std::vector<int>& numbers) {
  std::string s = "point level/" + std::to_string(numbers.front()) + "\nmouse_down\n";
  for (int a : numbers) s += "point level/" + std::to_string(a) + "\nframes 2\n";
  return s + "mouse_up\nframes 1\n";
}

std::vector<int> shown_dots(int from, int to, int difficulty) {
  std::vector<int> out;
  for (int a = from; a <= to; a += thinning(difficulty)) out.push_back(a);
  return out;
}

// The right answer of an arithmetic example ("7+5", "12-4", "3×8", "18÷2").
int answer_of(const std::string& example) {
  for (const std::string op : {"+", "-", "\xC3\x97", "\xC3\xB7"}) {
    const auto at = example.find(op);
    if (at == std::string::npos || at == 0) continue;
    const int a = std::stoi(example.substr(0, at)), b = std::stoi(example.substr(at + op.size()));
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    if (op == "\xC3\x97") return a * b;
    return a / b;
  }
  return -1;
}

// For dot `number` of a dumped arithmetic page: the place (from 1) of its right answer dot among
// the five objects of that name. Every label sits on its dot, so labels are matched by position.
int right_answer_place(const Json& scene, int number) {
  const std::string path = "app/level/" + std::to_string(number);
  std::vector<const Json*> dots, labels;
  for (const auto& o : scene["objects"].a) {
    if (o["path"].s == path) dots.push_back(&o);
    if (o["path"].s == path + "/text") labels.push_back(&o);
  }
  auto label_on = [&](const Json& dot) {
    const Json* best = nullptr;
    double best_d = 1e9;
    for (const Json* l : labels) {
      const double dx = (*l)["world"]["position"][0].n - dot["world"]["position"][0].n;
      const double dy = (*l)["world"]["position"][1].n - dot["world"]["position"][1].n;
      if (dx * dx + dy * dy < best_d) best_d = dx * dx + dy * dy, best = l;
    }
    return best ? (*best)["text"]["value"].s : std::string();
  };
  if (dots.size() != 5) return 0;
  const int answer = answer_of(label_on(*dots[0]));
  for (std::size_t k = 1; k < dots.size(); ++k)
    if (std::stoi(label_on(*dots[k])) == answer) return int(k) + 1;
  return 0;
}

// Every pot of the page gets a custom green, so the celebration's flashes show on the regions.
std::vector<std::string> green_pots() {
  std::vector<std::string> prefs{"p_count=1", "p_0=1", "cc_0=9"};
  for (int pot = 0; pot < 9; ++pot)
    prefs.push_back("cca_0_" + std::to_string(pot) + "=" + std::to_string(pot | 0x00FF0000));  // (pot, 0, 255, 0)
  return prefs;
}

struct PlayCase {
  int mode;
  int difficulty;
};

class EveryModeAndDifficulty : public ::testing::TestWithParam<PlayCase> {};

TEST_P(EveryModeAndDifficulty, SlidingOverTheDotsInOrderFinishesThePage) {
  const PlayCase c = GetParam();
  const std::vector<std::string> prefs{"mode=" + std::to_string(c.mode), "difficulty=" + std::to_string(c.difficulty)};
  const int dots = int(puzzle_scenario::dot_file(page).size()), last = last_dot(dots, c.difficulty);
  const auto numbers = shown_dots(1, last, c.difficulty);
  std::string script = puzzle_scenario::settle;
  if (c.mode == 6) {
    // Answer dots are pressed; find the right one of each example in a first run with the same seed.
    TempFolder look;
    const auto seen = run_game(look, puzzle_scenario::settle, prefs);
    for (int a : numbers) {
      const int k = right_answer_place(seen.scene, a);
      ASSERT_GT(k, 1) << "dot " << a;
      script += "point level/" + std::to_string(a) + " " + std::to_string(k) +
                "\nmouse_down\nframes 1\nmouse_up\nframes 20\n";
    }
  } else {
    script += slide(numbers);
  }
  std::vector<std::string> with_pots = prefs;
  for (const auto& p : green_pots()) with_pots.push_back(p);
  TempFolder data;
  const auto during = run_game(data, script + "frames 60\n", with_pots);
  ASSERT_EQ(during.result.status, 0) << during.result.output;
  EXPECT_EQ(during.prefs[dot_key(c.mode, c.difficulty)].as_int(), last) << during.result.output;
  EXPECT_EQ(count_of(during.result.output, "Sound sound.pak/finish"), 1);
  EXPECT_EQ(count_of(during.result.output, "Sound sound.pak/scena"), 0);
  EXPECT_EQ(dumped_object(during.scene, "app/bg-level")["renderer"]["texture"].s, "s3p1k");
  EXPECT_TRUE(puzzle_scenario::dot_numbers(during.scene).empty());
  const Json& region = dumped_object(during.scene, "app/level/el1");
  EXPECT_TRUE(region["renderer"]["enabled"].b);
  EXPECT_LT(region["renderer"]["vertex_color"][0].n, 0.5) << "flashing the pots' green one second in";

  TempFolder after;
  const auto later = run_game(after, script + "frames 360\n", with_pots);
  const Json& settled = dumped_object(later.scene, "app/level/el1");
  EXPECT_GT(settled["renderer"]["vertex_color"][0].n, 0.99) << "back to white when the celebration is over";
}

INSTANTIATE_TEST_SUITE_P(PuzzlePlay, EveryModeAndDifficulty,
                         ::testing::Values(PlayCase{1, 0}, PlayCase{1, 1}, PlayCase{1, 2}, PlayCase{2, 0},
                                           PlayCase{2, 1}, PlayCase{2, 2}, PlayCase{4, 0}, PlayCase{4, 1},
                                           PlayCase{4, 2}, PlayCase{5, 0}, PlayCase{5, 1}, PlayCase{5, 2},
                                           PlayCase{6, 0}, PlayCase{6, 1}, PlayCase{6, 2}),
                         [](const auto& info) {
                           return "Mode" + std::to_string(info.param.mode) + "Difficulty" +
                                  std::to_string(info.param.difficulty);
                         });

TEST(PuzzlePlay, TheFirstPictureWaitsUntilThePageHasHadItsFirstFrame) {
  // The play screen is built in the first frame and the page's dots in the second; they have
  // their first frame in the third, which is the first one a window shows.
  struct Case {
    int frames;
    bool held;
  };
  for (const Case c : {Case{2, true}, Case{3, false}, Case{20, false}}) {
    SCOPED_TRACE(c.frames);
    TempFolder data;
    const auto run = run_game(data, "frames " + std::to_string(c.frames) + "\n", {});
    ASSERT_EQ(run.result.status, 0) << run.result.output;
    EXPECT_EQ(run.scene["first_picture_held"].b, c.held);
    EXPECT_FALSE(puzzle_scenario::dot_numbers(run.scene).empty()) << "the dots exist from the second frame";
    EXPECT_EQ(run.result.output.find("the first screen was not complete"), std::string::npos) << run.result.output;
  }
}

TEST(PuzzlePlay, AWrongDotCountsAnErrorAndIsNotJoined) {
  TempFolder data;
  const auto run = run_game(data, std::string(puzzle_scenario::settle) + slide({1, 2, 4}), {});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_EQ(run.prefs["d_0"].as_int(), 2);
  EXPECT_EQ(count_of(run.result.output, "Sound sound.pak/scena"), 1);
  EXPECT_EQ(dumped_object(run.scene, "app/level/4")["behaviours"][0].s, "PageDot");
  EXPECT_LT(dumped_object(run.scene, "app/level/4")["renderer"]["vertex_color"][1].n, 1.0) << "flashing red";
}

TEST(PuzzlePlay, QuittingInTheMiddleAndStartingAgainResumesAtTheSameDot) {
  TempFolder data;
  const auto first = run_game(data, std::string(puzzle_scenario::settle) + slide({1, 2, 3, 4, 5}), {});
  ASSERT_EQ(first.result.status, 0) << first.result.output;
  EXPECT_EQ(first.prefs["d_0"].as_int(), 5);
  const auto again = run_game(data, puzzle_scenario::settle, {});
  EXPECT_EQ(puzzle_scenario::dot_numbers(again.scene), (std::vector<int>{6, 7, 8, 9, 10, 11, 12}));
  const Json& picture = dumped_object(again.scene, "app/bg-level")["renderer"];
  EXPECT_EQ(picture["texture"].s, "s1p2k");
  EXPECT_EQ(picture["uv"][0].n, 0.0) << "the fifth line picture: first column";
  EXPECT_NEAR(picture["uv"][3].n, 1 - 903.0 / 4096, 1e-6) << "second row";
  const auto last = run_game(data, std::string(puzzle_scenario::settle) + slide({6}), {});
  EXPECT_EQ(last.prefs["d_0"].as_int(), 6);
}

}  // namespace
