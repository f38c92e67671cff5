// The view the play screen asks for: unchanged on landscape screens, and on upright ones wide
// enough for the picture only, with a row of pots above and below it clear of the picture.
#include "play_ui/view_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "play_ui/safe_area.h"

namespace {

constexpr float deg_per_rad = 180.0f / std::numbers::pi_v<float>;

TEST(ViewFit, LandscapeScreensKeepTheirView) {
  // 60 degrees while the picture and a strip of pots each side fit; wider as the screen narrows,
  // as the landscape layout always had it (half-width 29.6 on the page's plane).
  const struct {
    int w, h;
  } screens[] = {{2560, 1080}, {1920, 1080}, {1280, 720}, {800, 480}, {1024, 768}, {1100, 1000}, {1000, 1000}};
  for (const auto& s : screens) {
    const float aspect = float(s.w) / float(s.h);
    const float before = std::max(60.0f, 2 * std::atan(29.6f / aspect / (100.1f - 51.121f)) * deg_per_rad);
    EXPECT_NEAR(play_ui::fitted_fov_degrees(s.w, s.h), before, 1e-3f) << s.w << "x" << s.h;
  }
  EXPECT_EQ(play_ui::fitted_fov_degrees(0, 720), 60);
  EXPECT_EQ(play_ui::fitted_fov_degrees(1280, -1), 60);
}

TEST(ViewFit, OnUprightScreensThePictureTakesNearlyTheWholeWidthAndThePotsClearIt) {
  for (const double aspect : {0.85, 0.75, 9.0 / 16, 9.0 / 21}) {
    EXPECT_TRUE(play_ui::pots_in_rows(float(aspect))) << aspect;
    const auto t = play_ui::view_tangents(float(aspect));
    const float view_half_width = t.across * play_ui::page_distance;
    // Tablets need the height for the rows; phones give the picture nearly all the width.
    EXPECT_GE(play_ui::picture_half_width / view_half_width, aspect > 0.7 ? 0.75f : 0.95f) << aspect;
    EXPECT_LE(play_ui::picture_half_width, view_half_width) << aspect;
    // The pots' rows, their targets at their largest, stay off the whole picture.
    const play_ui::PageRect picture{0.2048, 0.1808, 45.3692, 39.9932};
    for (const auto& part : play_ui::covered_parts(aspect)) EXPECT_FALSE(part.overlaps(picture)) << aspect;
  }
}

TEST(ViewFit, ScreensALittleTallerThanWideKeepTheStripsBesideTheLargerPicture) {
  // With rows the view would have to be wider than with strips beside the picture.
  for (const float aspect : {0.99f, 0.95f, 0.9f}) {
    EXPECT_FALSE(play_ui::pots_in_rows(aspect)) << aspect;
    EXPECT_NEAR(play_ui::view_tangents(aspect).across * play_ui::page_distance, play_ui::landscape_half_width, 1e-3f);
  }
  EXPECT_FALSE(play_ui::pots_in_rows(1.0f));
  EXPECT_FALSE(play_ui::pots_in_rows(16.0f / 9));
}

TEST(SafeArea, IsTheMiddleOfThePictureAndClearOfEverythingOnEveryScreen) {
  const play_ui::PageRect safe = play_ui::safe_page_area();
  EXPECT_LT(safe.left, 22.787);
  EXPECT_GT(safe.right, 22.787);
  EXPECT_NEAR(safe.left + safe.right, 2 * 22.787, 1e-3) << "the strips stand alike on both sides";
  EXPECT_GT(safe.right - safe.left, 30) << "a picture still fits";
  // Screens between the sampled shapes too.
  for (const double aspect : {2.3, 16.0 / 9, 16.0 / 10, 1.5, 4.0 / 3, 5.0 / 4, 1.0, 0.99, 0.8, 0.6, 0.45})
    for (const auto& part : play_ui::covered_parts(aspect)) EXPECT_FALSE(part.overlaps(safe)) << aspect;
}

}  // namespace
