// The self-playing demo in the real program: in every play mode and difficulty it joins every dot
// of page 1 without a wrong one (pressing the right answer dot of each sum in the arithmetic mode),
// and paints every region.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/puzzle_scenario.h"
#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_files.h"

namespace {

using testing_support::parse_json;
using testing_support::read_text;
using testing_support::TempFolder;

constexpr int page = 1;
// Far more frames than the demo needs for a page (it plays on to the limit when one is given).
constexpr int frame_bound = 3000;

struct DemoCase {
  int mode;
  int difficulty;
  const char* dot_key;  // the profile's stored dot counter of the first page, "" without dots
};

class DemoPlays : public ::testing::TestWithParam<DemoCase> {};

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST_P(DemoPlays, EveryDotAndRegionOfThePage) {
  const DemoCase c = GetParam();
  TempFolder data;
  const auto r = testing_support::run_dots(
      {"--headless", "--demo", "--seed", "5", "--lang", "en", "--data-dir", data.path(), "--frames",
       std::to_string(frame_bound), "--pref", "mode=" + std::to_string(c.mode), "--pref",
       "difficulty=" + std::to_string(c.difficulty), "--dump-prefs", data.file("p.json")});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto prefs = parse_json(read_text(data.file("p.json")));
  const int thinning = c.difficulty == 1 ? 2 : c.difficulty == 2 ? 3 : 1;
  const int dots = int(puzzle_scenario::dot_file(page).size());
  if (*c.dot_key) {
    EXPECT_EQ(prefs[c.dot_key].as_int(), (dots - 1) / thinning * thinning + 1) << "every shown dot joined";
    EXPECT_EQ(count_of(r.output, "Sound sound.pak/finish"), 1);
  }
  EXPECT_EQ(count_of(r.output, "Sound sound.pak/scena"), 0) << "no wrong dot pressed";
  EXPECT_EQ(prefs["m" + std::to_string(c.mode) + "c_0"].as_int(), puzzle_scenario::region_count(page))
      << "every region painted";
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoPlays,
                         ::testing::Values(DemoCase{1, 0, "d_0"}, DemoCase{2, 0, "da_0"}, DemoCase{3, 0, ""},
                                           DemoCase{4, 0, "dr_0"}, DemoCase{5, 0, "do_0"}, DemoCase{6, 0, "dm_0"},
                                           DemoCase{6, 1, "d1m_0"}, DemoCase{6, 2, "d2m_0"}, DemoCase{1, 2, "d2_0"}),
                         [](const auto& info) {
                           return "Mode" + std::to_string(info.param.mode) + "Difficulty" +
                                  std::to_string(info.param.difficulty);
                         });

}  // namespace
