// Every page of the edition in the real program: its dots where its dot file puts them, its
// regions, and the labels of a play mode and difficulty (the table of cases goes round the pages).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/scenario/puzzle_scenario.h"
#include "tests/support/temp_folder.h"

namespace {

using puzzle_scenario::run_game;
using testing_support::dumped_object;
using testing_support::Json;
using testing_support::TempFolder;

struct LabelCase {
  int mode;
  int difficulty;
};

// Numbers, letters, counted backwards, from an offset; every difficulty.
const LabelCase label_cases[] = {{1, 0}, {2, 1}, {4, 2}, {5, 0}, {1, 1}, {2, 2},
                                 {4, 0}, {5, 1}, {1, 2}, {2, 0}, {4, 1}, {5, 2}};

using puzzle_scenario::thinning;

// Holds 35 characters, so a page tested in mode 2 may show at most 35 dots; place 34 reads 'i',
// and anything beyond runs past the letters.
const char* const latin = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghi";

class EveryPage : public ::testing::TestWithParam<int> {};

TEST_P(EveryPage, ShowsItsDotsWhereTheDotFileSaysWithTheLabelsOfItsCase) {
  const int page = GetParam();
  // Pages count from 1 and there are twelve cases, so page 12 takes the last one, {5, 2}, and page
  // 13 starts again at {1, 0}.
  const LabelCase c = label_cases[(page - 1) % std::size(label_cases)];
  TempFolder data;
  const auto run = run_game(data, puzzle_scenario::settle,
                            {"curent_page=" + std::to_string(page), "mode=" + std::to_string(c.mode),
                             "difficulty=" + std::to_string(c.difficulty)});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_EQ(run.result.output.find("page " + std::to_string(page) + ":"), std::string::npos) << run.result.output;

  const auto dots = puzzle_scenario::dot_file(page);
  // A missing dot file comes back as an empty list. Stopping here also guarantees that
  // expected_numbers holds at least dot 1, which the back() call further down needs.
  ASSERT_GT(dots.size(), 0u);
  const int n = int(dots.size()), k = thinning(c.difficulty);
  std::vector<int> expected_numbers;
  // With 12 dots at difficulty 2 the step is 3 and this gives 1, 4, 7, 10. The list is ascending,
  // as is the one from dot_numbers, so the two compare directly.
  for (int a = 1; a <= n; a += k) expected_numbers.push_back(a);
  EXPECT_EQ(puzzle_scenario::dot_numbers(run.scene), expected_numbers);

  int previous_label = -1;
  for (const auto& d : dots) {
    // The file numbers dots from 0, the scene names them from 1.
    const int a = d.index + 1;
    const std::string path = "app/level/" + std::to_string(a);
    const Json& o = dumped_object(run.scene, path);
    // A thinned-out dot must be absent from the dump altogether, and it has no label to read, so
    // the loop moves on before the checks below.
    if ((a - 1) % k != 0) {
      EXPECT_EQ(o.type, Json::Type::null) << "dot " << a << " is thinned out";
      continue;
    }
    ASSERT_EQ(o.type, Json::Type::object) << path;
    // The page is turned about the vertical axis: page x appears as local -x.
    EXPECT_NEAR(o["local"]["position"][0].n, -d.x, 1e-4) << path;
    EXPECT_NEAR(o["local"]["position"][1].n, d.y, 1e-4) << path;
    EXPECT_NEAR(o["local"]["position"][2].n, 0.5, 1e-6) << path;
    EXPECT_EQ(o["behaviours"][0].s, "PageDot");

    const std::string label = dumped_object(run.scene, path + "/text")["text"]["value"].s;
    // Step 3, dot 7: place 2, which reads "3" in mode 1 and "C" in mode 2.
    const int place = (a - 1) / k;  // labels of the dots shown are consecutive
    switch (c.mode) {
      case 1: EXPECT_EQ(label, std::to_string(place + 1)) << path; break;
      case 2: EXPECT_EQ(label, std::string(1, latin[place])) << path; break;
      // Counts down to 1 at the last dot shown: for 12 dots and step 3, dot 1 reads 11 / 3 + 1 = 4
      // and dot 10 reads 2 / 3 + 1 = 1.
      case 4: EXPECT_EQ(label, std::to_string((n - a) / k + 1)) << path; break;
      // The starting number isn't known here, so the test holds the labels to two digits and to
      // rising by one from dot to dot. This relies on the dot file listing its dots in ascending
      // order; -1 marks that no label has been read yet.
      case 5: {
        const int v = std::stoi(label);
        EXPECT_GE(v, 10);
        EXPECT_LE(v, 99);
        if (previous_label >= 0) {
          EXPECT_EQ(v, previous_label + 1) << path;
        }
        previous_label = v;
        break;
      }
    }
  }
  if (c.mode == 4) {
    // The last dot shown reads "1".
    EXPECT_EQ(dumped_object(run.scene, "app/level/" + std::to_string(expected_numbers.back()) + "/text")["text"]["value"].s, "1");
  }

  // An unreadable region file gives -1, which no number of objects can equal, so the comparison
  // below fails instead of passing on 0 == 0.
  const int regions = puzzle_scenario::region_count(page);
  int region_objects = 0;
  for (const auto& [name, o] : puzzle_scenario::page_objects(run.scene)) {
    if (name.rfind("el", 0) != 0) continue;
    ++region_objects;
    EXPECT_FALSE((*o)["renderer"]["enabled"].b) << name << " waits for the dots";
    // The same quarter turn that ViewScene in puzzle_scenario.cpp gives its region; if this
    // changes, the screen points worked out there no longer fit the page.
    EXPECT_EQ((*o)["local"]["rotation"][0].n, 90);
    EXPECT_EQ((*o)["layer"].n, 8);
  }
  EXPECT_EQ(region_objects, regions);
  const Json& picture = dumped_object(run.scene, "app/bg-level");
  EXPECT_EQ(picture["renderer"]["texture"].s, "interface.pak/void") << "the empty picture before the first dot";
}

// Range leaves out its end, so this runs pages 1 to 25: the twelve cases twice, then the first
// once more for page 25.
INSTANTIATE_TEST_SUITE_P(PuzzlePages, EveryPage, ::testing::Range(1, 26));

}  // namespace
