// The self-playing demo in the real program: in every play mode and difficulty it joins every dot
// of page 1 without a wrong one (pressing the right answer dot of each sum in the arithmetic mode),
// and paints every region; asked for more pages, it plays them in turn.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/puzzle_scenario.h"
#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace {

using puzzle_scenario::count_of;
using testing_support::parse_json;
using testing_support::read_text;
using testing_support::TempFolder;

constexpr int page = 1;
// Far more frames than the demo needs for a page (it plays on to the limit when one is given).
constexpr int frame_bound = 3000;

constexpr int colouring_only = 3;  // the mode without dots

struct DemoCase {
  int mode;
  int difficulty;
};

class DemoPlays : public ::testing::TestWithParam<DemoCase> {};

TEST_P(DemoPlays, EveryDotAndRegionOfThePage) {
  const DemoCase c = GetParam();
  TempFolder data;
  const auto r = testing_support::run_dots(
      {"--headless", "--demo", "--seed", "5", "--lang", "en", "--data-dir", data.path(), "--frames",
       std::to_string(frame_bound), "--pref", "mode=" + std::to_string(c.mode), "--pref",
       "difficulty=" + std::to_string(c.difficulty), "--dump-prefs", data.file("p.json")});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto prefs = parse_json(read_text(data.file("p.json")));
  if (c.mode != colouring_only) {
    const int dots = int(puzzle_scenario::dot_file(page).size());
    const int last = puzzle_scenario::last_dot(dots, c.difficulty);
    EXPECT_EQ(prefs[puzzle_scenario::dot_key(c.mode, c.difficulty)].as_int(), last) << "every shown dot joined";
    EXPECT_EQ(count_of(r.output, "Sound sound.pak/finish"), 1);
  }
  EXPECT_EQ(count_of(r.output, "Sound sound.pak/scena"), 0) << "no wrong dot pressed";
  EXPECT_EQ(prefs["m" + std::to_string(c.mode) + "c_0"].as_int(), puzzle_scenario::region_count(page))
      << "every region painted";
}

// Asked for three pages, the demo chooses each next one in the pages menu, joins its dots and
// paints it, and the program quits the way the application quits once the last is done.
TEST(DemoPages, EachPageInTurnThroughThePagesMenu) {
  TempFolder data;
  const auto r = testing_support::run_dots({"--headless", "--demo-pages", "3", "--seed", "5", "--lang", "en", "--data-dir",
                                            data.path(), "--dump-prefs", data.file("p.json")});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto prefs = parse_json(read_text(data.file("p.json")));
  EXPECT_EQ(prefs["curent_page"].as_int(), 3);
  EXPECT_EQ(count_of(r.output, "Sound sound.pak/finish"), 3);
  for (int p = 1; p <= 3; ++p) {
    const std::string index = std::to_string(p - 1);
    EXPECT_EQ(prefs["d_" + index].as_int(), int(puzzle_scenario::dot_file(p).size())) << "every dot of page " << p;
    EXPECT_EQ(prefs["m1c_" + index].as_int(), puzzle_scenario::region_count(p)) << "every region of page " << p;
  }
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoPlays,
                         ::testing::Values(DemoCase{1, 0}, DemoCase{2, 0}, DemoCase{3, 0}, DemoCase{4, 0}, DemoCase{5, 0},
                                           DemoCase{6, 0}, DemoCase{6, 1}, DemoCase{6, 2}, DemoCase{1, 2}),
                         [](const auto& info) {
                           return "Mode" + std::to_string(info.param.mode) + "Difficulty" +
                                  std::to_string(info.param.difficulty);
                         });

}  // namespace
