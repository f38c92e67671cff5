// The real program draws the renderer's test scene in a window (SDL's offscreen driver when there
// is no display) and its screenshot has the right colours at chosen pixels; and it draws the first
// page from its compressed bundles exactly as from the raw ones packed for the browser.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "tests/support/png_reader.h"
#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::run_dots;
using testing_support::TempFolder;

// The scene's plane lies 50 units from the camera: at 1280x720 and a 60 degree view that is
// 360 / (50 tan 30 degrees) pixels a unit.
constexpr double pixels_per_unit = 360.0 / (50.0 * 0.57735026919);
int px(double x) { return int(std::lround(640 + x * pixels_per_unit)); }
int py(double y) { return int(std::lround(360 - y * pixels_per_unit)); }

void expect_colour(const render_test::Png& png, double x, double y, std::vector<int> rgb, const char* what) {
  constexpr int tolerance = 14;
  const auto p = png.at(px(x), py(y));
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[std::size_t(c)], rgb[std::size_t(c)], tolerance) << what << " channel " << c;
}

TEST(RenderScenario, TestSceneScreenshotHasTheRightColours) {
  TempFolder dir;
  auto r = run_dots({"--scene", "render", "--size", "1280x720", "--screenshot", dir.file("shot.png"), "--frames", "5"});
  ASSERT_EQ(r.status, 0) << r.output;
  const auto png = render_test::read_png(dir.file("shot.png"));
  ASSERT_TRUE(png.ok());
  ASSERT_EQ(png.width, 1280);
  ASSERT_EQ(png.height, 720);

  expect_colour(png, -40, 15, {255, 255, 255}, "the shared white plane");
  expect_colour(png, -28, 15, {232, 79, 99}, "its tinted own copy");
  expect_colour(png, -43.5, 0, {82, 181, 244}, "vertex colour at the left");
  expect_colour(png, -24.5, 0, {253, 209, 66}, "vertex colour at the right");
  expect_colour(png, -34, -15, {83, 124, 73}, "the later queue's half-dark plane over the nearer green one");
  expect_colour(png, 0, -25, {245, 241, 234}, "the clear colour");

  // The three lines of text leave dark glyph pixels in their band, and none above it.
  int ink = 0, stray = 0;
  for (int y = py(4); y < py(-18); ++y)
    for (int x = px(-12); x < px(32); ++x) ink += png.at(x, y)[0] < 100;
  for (int y = py(9); y < py(6); ++y)
    for (int x = px(-12); x < px(32); ++x) stray += png.at(x, y)[0] < 100;
  EXPECT_GT(ink, 5000);
  EXPECT_EQ(stray, 0);
}

TEST(RenderScenario, TheFirstPageFromCompressedBundlesLooksAsFromRawOnes) {
  const std::string raw_bundles = std::string(DOTS_BIN_DIR) + "/web-assets";
  if (!std::filesystem::exists(raw_bundles + "/builtin.bndl")) GTEST_SKIP() << "no raw bundles (DOTS_RAW_WEB_BUNDLES is off)";
  TempFolder dir;
  std::vector<render_test::Png> shots;
  for (const std::string& assets : {std::string(DOTS_ASSET_DIR), raw_bundles}) {
    const std::string shot = dir.file(std::to_string(shots.size()) + ".png");
    auto r = run_dots({"--size", "1280x720", "--frames", "5", "--data-dir", dir.file("data" + std::to_string(shots.size())),
                       "--assets", assets, "--screenshot", shot});
    ASSERT_EQ(r.status, 0) << assets << "\n" << r.output;
    EXPECT_EQ(r.output.find("damaged"), std::string::npos) << assets << "\n" << r.output;
    shots.push_back(render_test::read_png(shot));
    ASSERT_TRUE(shots.back().ok()) << assets;
  }
  EXPECT_EQ(shots[0].rgba, shots[1].rgba);
  const auto dot_ring = shots[0].at(637, 142 - 14);
  EXPECT_LT(dot_ring[0], dot_ring[1]) << "the first dot's green ring is drawn, not a white texture";
}

}  // namespace
