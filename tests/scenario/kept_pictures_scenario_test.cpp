// Finished pictures in the real program: painting the last region of page 1 keeps the page alone
// as a PNG in the pictures folder, with the regions in their stored colours; painting it over keeps
// a second one beside it; a folder that cannot take it costs one log line and nothing else.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/scenario/painting_script.h"
#include "tests/scenario/puzzle_scenario.h"
#include "tests/support/png_reader.h"
#include "tests/support/temp_folder.h"

namespace {

using painting_script::tap_pot;
using painting_script::tap_region;
using testing_support::TempFolder;

constexpr int colouring_only = 3;
// The world rectangle of every page's picture, centred on the view.
constexpr double area_w = 45.1644, area_h = 39.8124;
constexpr int picture_width = 2048;
constexpr const char* settle_colours = "frames 200\n";  // the colours have eased in, the picture is kept
constexpr const char* log_kept = "pictures: the finished page 1 is kept in ";
constexpr const char* log_not_kept = "pictures: the finished page 1 is not kept: ";

// Points the game's pictures folder somewhere for one test.
class PicturesFolder {
 public:
  explicit PicturesFolder(const std::string& path) { setenv("XDG_PICTURES_DIR", path.c_str(), 1); }
  ~PicturesFolder() { unsetenv("XDG_PICTURES_DIR"); }
};

std::string paint_every_region() {
  std::string s = puzzle_scenario::settle;
  for (int region = 1; region <= painting_script::page_regions; ++region) s += tap_pot(region) + tap_region(region);
  return s + settle_colours;
}

std::vector<std::string> pictures_in(const std::string& folder) {
  std::vector<std::string> out;
  std::error_code error;
  for (const auto& e : std::filesystem::directory_iterator(folder, error)) out.push_back(e.path().string());
  std::sort(out.begin(), out.end());
  return out;
}

// The region shows the stored colour `packed` (red in the second byte, blue in the fourth) around
// its inner point: that point may lie near an outline or a line drawn across the region, so a good
// share of the pixels around it, not all, must have the colour.
bool shows_colour(const render_test::Png& png, int region, int packed) {
  constexpr int tolerance = 2, reach = 20, share_needed = 4;  // a quarter of the square
  const engine::Vec3 w = painting_script::region_world_point(region);
  const int cx = int(std::lround((w.x + area_w / 2) / area_w * png.width));
  const int cy = int(std::lround((area_h / 2 - w.y) / area_h * png.height));
  int matching = 0;
  for (int y = cy - reach; y <= cy + reach; ++y)
    for (int x = cx - reach; x <= cx + reach; ++x) {
      const auto p = png.at(x, y);
      bool same = p.size() == 4;
      for (int channel = 0; same && channel < 3; ++channel)
        same = std::abs(p[std::size_t(channel)] - ((packed >> (8 * (channel + 1))) & 0xFF)) <= tolerance;
      matching += same;
    }
  const int side = 2 * reach + 1;
  return matching * share_needed >= side * side;
}

TEST(KeptPictures, TheFinishedPageIsKeptAndPaintingItOverKeepsASecond) {
  TempFolder data, pictures;
  const PicturesFolder folder(pictures.path());
  const int repainted_region = 1, new_pot = 6;
  const auto run = puzzle_scenario::run_game_drawn(
      data, paint_every_region() + tap_pot(new_pot) + tap_region(repainted_region) + settle_colours,
      {"mode=" + std::to_string(colouring_only)});
  ASSERT_EQ(run.result.status, 0) << run.result.output;

  const auto files = pictures_in(pictures.file("Dots"));
  ASSERT_EQ(files.size(), 2u) << run.result.output;
  for (const auto& f : files) {
    EXPECT_EQ(std::filesystem::path(f).filename().string().rfind("page01-colouring-", 0), 0u) << f;
    EXPECT_EQ(std::filesystem::path(f).extension(), ".png") << f;
  }
  const auto final_colours = painting_script::stored_regions(run.prefs, colouring_only);
  ASSERT_EQ(final_colours.size(), std::size_t(painting_script::page_regions));

  std::vector<render_test::Png> kept;
  for (const auto& f : files) kept.push_back(render_test::read_png(f));
  for (const auto& png : kept) {
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width, picture_width);
    EXPECT_EQ(png.height, int(std::lround(picture_width * area_h / area_w)));
    for (int region = 2; region <= painting_script::page_regions; ++region)
      EXPECT_TRUE(shows_colour(png, region, final_colours.at(region))) << "region " << region << ", painted once";
  }
  // One picture (whichever name sorts first) shows the region painted over in its last colour, the
  // other in its first.
  const int last = final_colours.at(repainted_region);
  EXPECT_NE(shows_colour(kept[0], repainted_region, last), shows_colour(kept[1], repainted_region, last));
  EXPECT_EQ(puzzle_scenario::count_of(run.result.output, log_kept), 2) << run.result.output;
}

TEST(KeptPictures, AFolderThatCannotTakeThePictureIsOneLogLineAndTheGameGoesOn) {
  TempFolder data;
  const PicturesFolder folder("/proc/self/fdinfo");  // no one may make a folder in there
  const auto run = puzzle_scenario::run_game_drawn(data, paint_every_region() + "frames 30\n",
                                                   {"mode=" + std::to_string(colouring_only)});
  ASSERT_EQ(run.result.status, 0) << run.result.output;
  EXPECT_EQ(puzzle_scenario::count_of(run.result.output, log_not_kept), 1) << run.result.output;

  // The painting was saved: the next start shows all four colours stored.
  const auto again = puzzle_scenario::run_game(data, std::string(puzzle_scenario::settle),
                                               {"mode=" + std::to_string(colouring_only)});
  EXPECT_EQ(painting_script::stored_regions(again.prefs, colouring_only).size(),
            std::size_t(painting_script::page_regions));
}

}  // namespace
