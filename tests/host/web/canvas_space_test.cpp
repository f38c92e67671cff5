/*
 * Checks how CanvasSpace turns a canvas's CSS box and device pixel ratio into a drawing size in
 * whole pixels, and pointer positions into drawing pixels; each test begins with a measure that
 * must succeed, since the later checks build on the size it stored.
 */
#include "engine/host/web/canvas_space.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::web::CanvasSpace;

TEST(CanvasSpace, DrawsInDevicePixels) {
  CanvasSpace s;
  ASSERT_TRUE(s.measure(0, 0, 640, 360, 2));
  EXPECT_EQ(s.pixel_width(), 1280);
  EXPECT_EQ(s.pixel_height(), 720);
  // A fractional ratio (browser zoom) rounds to whole pixels.
  ASSERT_TRUE(s.measure(0, 0, 333, 200, 1.5));
  EXPECT_EQ(s.pixel_width(), 500);
  EXPECT_EQ(s.pixel_height(), 300);
}

TEST(CanvasSpace, PointerPositionsAreDrawingPixelsFromTheBottomLeft) {
  CanvasSpace s;
  ASSERT_TRUE(s.measure(10, 20, 400, 300, 2));
  const auto top_left = s.to_pixels(10, 20);
  EXPECT_FLOAT_EQ(top_left.x, 0);
  EXPECT_FLOAT_EQ(top_left.y, 600);
  // Y is flipped against the drawing height: the point lies 100 right of and 250 below the corner
  // at (10, 20), so at ratio 2 it gives x = 200 and y = 600 - 500 = 100.
  const auto inside = s.to_pixels(110, 270);
  EXPECT_FLOAT_EQ(inside.x, 200);
  EXPECT_FLOAT_EQ(inside.y, 100);
}

TEST(CanvasSpace, AHiddenCanvasKeepsTheLastGoodSize) {
  CanvasSpace s;
  ASSERT_TRUE(s.measure(0, 0, 800, 600, 1));
  const struct { double w, h; } no_size[] = {{0, 0}, {0, 600}, {800, 0}, {-1, 600}, {NAN, 600}, {INFINITY, 600}};
  for (const auto& c : no_size) {
    EXPECT_FALSE(s.measure(0, 0, c.w, c.h, 1)) << c.w << "x" << c.h;
    EXPECT_EQ(s.pixel_width(), 800);
    EXPECT_EQ(s.pixel_height(), 600);
  }
  // Positions still convert, in the kept size.
  EXPECT_FLOAT_EQ(s.to_pixels(400, 300).x, 400);
}

TEST(CanvasSpace, OddRatiosAndHugeWindowsStayDrawable) {
  CanvasSpace s;
  ASSERT_TRUE(s.measure(0, 0, 100, 50, 0));  // no ratio reported: one pixel per CSS pixel
  EXPECT_EQ(s.pixel_width(), 100);
  ASSERT_TRUE(s.measure(0, 0, 100, 50, NAN));
  EXPECT_EQ(s.pixel_height(), 50);
  ASSERT_TRUE(s.measure(0, 0, 0.2, 0.2, 1));  // smaller than a pixel: still one
  EXPECT_EQ(s.pixel_width(), 1);
  // The width is held at max_side while the height keeps its 100 * 3, so the limit works on each
  // side separately.
  ASSERT_TRUE(s.measure(0, 0, 10000, 100, 3));
  EXPECT_EQ(s.pixel_width(), CanvasSpace::max_side);
  EXPECT_EQ(s.pixel_height(), 300);
}

}  // namespace
