/*
 * Checks how SVG path data is flattened into closed contours and how transform lists are read.
 * Most shapes are judged by their area, which does not depend on where the flattener places its
 * points. A separate test measures how far the pieces stray from a circle and how many there are.
 * Malformed input must give no result and a reason in the error string.
 */
#include "tools/pages/svg_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tools/pages/affine.h"

namespace {

using pages::Contour;
using pages::Point;
constexpr double pi = std::numbers::pi;
// The greatest distance allowed between a curve and the straight pieces replacing it, in path
// units.
constexpr double tolerance = 0.004;

// The shoelace formula; the modulo joins the last point to the first. For (0,0), (10,0), (10,10),
// (0,10) the terms are 0 + 100 + 100 + 0, half of which is 100. The opposite direction gives -100,
// and an empty contour 0.
double signed_area(const Contour& c) {
  double a = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Point p = c[i], q = c[(i + 1) % c.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2;
}

struct AreaCase {
  const char* what;
  const char* data;
  std::size_t contours;
  double area;  // sum of the contours' absolute areas
};

TEST(SvgPath, EveryCommandGivesTheShapesArea) {
  // In "H-0.0.0" the second point starts a new number, so it reads as -0.0 and .0. In "0 1010 0"
  // the arc flags are single digits, giving rotation 0, flags 1 and 0, then the end point 10 0.
  // The arc of radius 1 cannot span 10 units, so its radius grows to 5 and it encloses half a
  // disc, 12.5 * pi. The rotated arc ends 0.01 from its start and is nearly the whole ellipse, 4 *
  // 2 * pi.
  const AreaCase cases[] = {
      {"absolute lines", "M0 0 H10 V10 H0 Z", 1, 100},
      {"relative lines", "m0 0 h10 v10 h-10 z", 1, 100},
      {"implicit lineto after moveto", "M0 0 10 0 10 10 0 10z", 1, 100},
      {"numbers run together", "M0,0h1e1v10H-0.0.0Z", 1, 100},
      {"two subpaths, relative moveto after Z", "M0 0h5v5h-5z m20 0 h5v5h-5z", 2, 50},
      {"circle of two arcs", "M0 5 A5 5 0 0 0 10 5 A5 5 0 0 0 0 5 Z", 1, 25 * pi},
      {"packed arc flags", "M0 5a5 5 0 1010 0a5 5 0 1 0-10 0z", 1, 25 * pi},
      {"arc radii too small are scaled up", "M0 0 A1 1 0 0 1 10 0 Z", 1, 12.5 * pi},
      {"rotated elliptical arc", "M0 0 A4 2 30 1 1 0.01 0 Z", 1, 8 * pi},
      {"quadratic", "M0 0 Q5 10 10 0 Z", 1, 100.0 / 3},
      {"smooth cubic reflects the control point", "M0 0 C0 -4 8 -4 8 0 S0 4 0 0 Z", 1, 38.4},
      {"smooth quadratic after a non-quadratic is a line", "M0 0 L10 0 T10 10 Z", 1, 50},
      {"degenerate subpath dropped", "M0 0 L5 5 M0 0 H10 V10 H0 Z", 1, 100},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto contours = pages::flatten_path(c.data, tolerance, &error);
    ASSERT_TRUE(contours) << c.what << ": " << error;
    EXPECT_EQ(contours->size(), c.contours) << c.what;
    double area = 0;
    // The absolute value is taken per contour, so that subpaths drawn in opposite directions do
    // not cancel out.
    for (const auto& contour : *contours) area += std::abs(signed_area(contour));
    EXPECT_NEAR(area, c.area, c.area * 2e-3) << c.what;
  }
}

TEST(SvgPath, MalformedDataIsRejectedWithAReason) {
  // 1e999 is too large for a double and counts as no number at all, so it gets the same message as
  // a missing one. Closepath takes no numbers, so any that follow it need a new command.
  const std::pair<const char*, const char*> cases[] = {
      {"L10 10", "moveto"},
      {"M0 0 L10", "needs 2 numbers"},
      {"M0 0 X5 5", "unknown command"},
      {"M0 0 A5 5 0 2 0 10 10", "arc flag"},
      {"M0 0 L1 1 L0 1 Z 5 5", "after closepath"},
      {"M0 0 L1e999 0 L0 1", "needs 2 numbers"},
      {"M0 0 L1 1 # 2", "unexpected character"},
  };
  for (const auto& [data, reason] : cases) {
    std::string error;
    EXPECT_FALSE(pages::flatten_path(data, tolerance, &error)) << data;
    EXPECT_NE(error.find(reason), std::string::npos) << data << " gave: " << error;
  }
}

TEST(SvgPath, CurvesStayWithinTheTolerance) {
  const double r = 10;
  // The caller may pass a null error pointer when the reason is of no interest.
  const auto contours = pages::flatten_path("M0 10 A10 10 0 0 1 20 10 A10 10 0 0 1 0 10 Z", tolerance, nullptr);
  ASSERT_TRUE(contours);
  const Contour& c = contours->front();
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Point p = c[i], q = c[(i + 1) % c.size()];
    EXPECT_NEAR(std::hypot(p.x - 10, p.y - 10), r, 1e-9);
    // The middle of a chord is where it lies farthest from its arc, so checking that one point
    // bounds the whole piece.
    const double mid = std::hypot((p.x + q.x) / 2 - 10, (p.y + q.y) / 2 - 10);
    EXPECT_LE(r - mid, tolerance);
  }
  // With radius 10 and a tolerance of 0.004 a piece may span about 0.0566 radians, so a full
  // circle needs about 112 pieces; the limit leaves generous room.
  EXPECT_LT(c.size(), 400u) << "no more pieces than the tolerance needs";

  const Contour e = pages::flatten_ellipse({0, 0}, 8, 6, tolerance);
  EXPECT_NEAR(std::abs(signed_area(e)), 48 * pi, 48 * pi * 1e-3);
}

TEST(SvgTransform, ParsesTheTransformList) {
  struct Case {
    const char* text;
    Point in, out;
  };
  // The rightmost transform acts first: "translate(1) scale(2)" takes x from 1 to 2 and then to 3.
  // A single argument means no vertical move for translate but the same factor on both axes for
  // scale. "rotate(90 1 1)" turns (2,1) about (1,1): the offset (1,0) becomes (0,1), giving (1,2).
  const Case cases[] = {
      {"", {1, 2}, {1, 2}},
      {"translate(2 3)", {1, 1}, {3, 4}},
      {"translate(2)", {1, 1}, {3, 1}},
      {"scale(2)", {1, 3}, {2, 6}},
      {"scale(2,-1)", {1, 3}, {2, -3}},
      {"rotate(90)", {1, 0}, {0, 1}},
      {"rotate(90 1 1)", {2, 1}, {1, 2}},
      {"matrix(1 0 0 1 5 6)", {1, 1}, {6, 7}},
      {"translate(1) scale(2)", {1, 1}, {3, 2}},
      {"skewX(45)", {0, 1}, {1, 1}},
      {"skewY(45)", {1, 0}, {1, 1}},
  };
  for (const auto& c : cases) {
    std::string error;
    const auto t = pages::parse_transform(c.text, &error);
    ASSERT_TRUE(t) << c.text << ": " << error;
    const Point p = t->apply(c.in);
    EXPECT_NEAR(p.x, c.out.x, 1e-9) << c.text;
    EXPECT_NEAR(p.y, c.out.y, 1e-9) << c.text;
  }
  // In order: too many arguments, no closing bracket, an unknown name, no arguments, and text left
  // over after a valid transform.
  for (const char* bad : {"translate(1 2 3)", "rotate(", "foo(1)", "scale()", "translate(1 2) x"}) {
    std::string error;
    EXPECT_FALSE(pages::parse_transform(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

}  // namespace
