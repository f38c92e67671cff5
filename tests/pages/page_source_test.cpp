/*
 * Checks how an SVG page becomes a PageSource: title, dots, regions and line width, with styles,
 * inheritance and transforms resolved. The accepting tests read whole fixtures. The rejecting ones
 * take the good ring page, change one piece of its text and look for the expected reason in the
 * report. Errors make the read return nothing, while a warning leaves the page usable.
 */
#include "tools/pages/page_source.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/pages/page_fixtures.h"

namespace {

using pages_test::fixture_page;
using pages_test::fixture_text;

// Changes only the first occurrence, so the search text must be specific enough to hit the
// intended element. When it is not found the test fails and the text comes back unchanged, which
// shows that a fixture edit has outdated the case.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(PageSource, ReadsTheConvention) {
  const auto ring = fixture_page("ring.svg");
  EXPECT_EQ(ring.title, "Ring");
  ASSERT_EQ(ring.dots.size(), 8u);
  // The vector is ordered by dot number but counts from 0, so dots[3] is dot 4.
  EXPECT_EQ(ring.dots[3].number, 4);
  EXPECT_DOUBLE_EQ(ring.dots[3].at.x, 40);
  EXPECT_DOUBLE_EQ(ring.dots[3].at.y, 20);
  ASSERT_EQ(ring.regions.size(), 2u);
  EXPECT_TRUE(ring.regions[0].even_odd);
  EXPECT_EQ(ring.regions[0].contours.size(), 2u) << "the frame and its hole";
  EXPECT_EQ(ring.regions[1].fill, (pages::Rgb{0x4C, 0xB5, 0xF5}));
  EXPECT_DOUBLE_EQ(ring.line_width, 0.5);
}

// The same properties may come from an attribute, a style declaration or an enclosing group. Each
// region here gets its value by a different route, and the expected colours tell which one was
// used.
TEST(PageSource, StylesGroupsAndTransformsAreApplied) {
  const auto shapes = fixture_page("shapes.svg");
  ASSERT_EQ(shapes.regions.size(), 4u);
  EXPECT_EQ(shapes.regions[0].fill, (pages::Rgb{0xE9, 0x4F, 0x64})) << "fill from a style declaration";
  EXPECT_FALSE(shapes.regions[0].even_odd) << "fill-rule from the group's style";
  const auto& moved = shapes.regions[2];
  EXPECT_EQ(moved.fill, (pages::Rgb{0x8A, 0x5A, 0x3C})) << "fill inherited from the group";
  // Starts beyond any coordinate in the picture, so the first point replaces it. The smallest x of
  // the contour is then the path's start, 4 + 1 = 5.
  double left = 1e9;
  for (const auto& p : moved.contours.front()) left = std::min(left, p.x);
  EXPECT_DOUBLE_EQ(left, 5) << "the group's translate(1 0) moves the path starting at x = 4";
}

TEST(PageSource, DotsInATransformedGroupAreMoved) {
  const auto oval = fixture_page("oval.svg");
  ASSERT_EQ(oval.dots.size(), 33u);
  // The oval reaches 21 units to the left of x = 22.58, so its leftmost point, where dot 1 sits
  // after the move, is at 1.58.
  EXPECT_NEAR(oval.dots[0].at.x, 22.58 - 21, 1e-4) << "translate(1 1) brings the dot onto the oval";
  EXPECT_NEAR(oval.dots[0].at.y, 19.9, 1e-4);
  EXPECT_DOUBLE_EQ(oval.line_width, 0.5) << "stroke-width from the outline's style";
}

TEST(PageSource, ColoursAreHexOnly) {
  EXPECT_EQ(pages::parse_colour("#3B3340"), (pages::Rgb{0x3B, 0x33, 0x40}));
  // In the short form each digit is doubled, so fc0 becomes FF, CC, 00; spaces around the colour
  // are ignored.
  EXPECT_EQ(pages::parse_colour(" #fc0 "), (pages::Rgb{0xFF, 0xCC, 0x00}));
  for (const char* bad : {"red", "#12345", "#GGGGGG", "rgb(1,2,3)", ""}) EXPECT_FALSE(pages::parse_colour(bad)) << bad;
}

// One edit of ring.svg that must make it unreadable: from is replaced by to, and error is a part
// of the message the reader must then give.
struct BrokenCase {
  const char* what;
  std::string from, to;
  const char* error;
};

TEST(PageSource, BrokenSourcesAreRejectedWithTheReason) {
  // Dots 9 to 34 join the ring's 8 to make 34, one more than allowed. The numbers continue without
  // a gap and the positions stay inside the picture, so the count is the only thing wrong.
  std::string many_dots;
  for (int i = 9; i <= 34; ++i)
    many_dots += "<circle data-dot=\"" + std::to_string(i) + "\" cx=\"" + std::to_string(i) + "\" cy=\"30\" r=\"0.5\"/>";
  // Each edit breaks one rule and leaves the others intact where it can. Renumbering dot 3 as 9
  // keeps eight distinct numbers, so the gap is what gets reported, while renumbering it as 2
  // makes a duplicate. The zero radius case includes the closing group tag in its search text to
  // hit the last circle of a group.
  const BrokenCase cases[] = {
      {"not XML", "</svg>", "", "not readable XML"},
      {"another picture area", "0 0 45.1644 39.8124", "0 0 100 100", "viewBox"},
      {"no title", "<title>Ring</title>", "", "no <title>"},
      {"no regions group", "id=\"regions\"", "id=\"areas\"", "no group with id \"regions\""},
      {"no outline group", "id=\"outline\"", "id=\"lines\"", "no group with id \"outline\""},
      {"no dots group", "id=\"dots\"", "id=\"points\"", "no group with id \"dots\""},
      {"a dot number missing", "data-dot=\"3\"", "data-dot=\"9\"", "3 is missing"},
      {"a dot number twice", "data-dot=\"3\"", "data-dot=\"2\"", "dot 2 appears twice"},
      {"a dot that is no circle", "<circle data-dot=\"8\"", "<ellipse data-dot=\"8\"", "a dot is a circle"},
      {"a dot without position", "data-dot=\"8\" cx=\"5\"", "data-dot=\"8\"", "attribute cx"},
      {"too many dots", "<circle data-dot=\"8\" cx=\"5\" cy=\"20\" r=\"0.5\"/>",
       "<circle data-dot=\"8\" cx=\"5\" cy=\"20\" r=\"0.5\"/>" + many_dots, "at most 33"},
      {"a dot outside the picture", "cx=\"40\" cy=\"20\"", "cx=\"46\" cy=\"20\"", "outside the picture"},
      {"region number 0", "data-region=\"2\"", "data-region=\"0\"", "data-region must be a number from 1 to 255"},
      {"region number 256", "data-region=\"2\"", "data-region=\"256\"", "data-region must be"},
      {"region number twice", "data-region=\"2\"", "data-region=\"1\"", "region 1 is drawn twice"},
      {"a named fill", "fill=\"#4CB5F5\"", "fill=\"blue\"", "fill must be a colour"},
      {"no fill at all", "fill=\"#4CB5F5\"", "", "fill must be a colour"},
      {"a bad fill rule", "fill-rule=\"evenodd\"", "fill-rule=\"odd\"", "fill-rule"},
      {"bad path data", "M5 5 H40", "M5 5 H", "path data"},
      {"a rectangle as region", "<circle data-region=\"2\"", "<rect data-region=\"2\"", "only path, circle and ellipse"},
      {"a radius of zero", "cy=\"20\" r=\"8\"/>\n  </g>", "cy=\"20\" r=\"0\"/>\n  </g>", "radius must be positive"},
      {"an outline filled black by default", "<g id=\"outline\" fill=\"none\"", "<g id=\"outline\"",
       "fill \"black\" is not the line colour"},
      {"an outline in another colour", "stroke=\"#3B3340\"", "stroke=\"#000000\"", "is not the line colour"},
      {"a zero line width", "stroke-width=\"0.5\"", "stroke-width=\"0\"", "stroke-width"},
      {"a broken transform", "<circle data-region=\"2\"", "<circle transform=\"turn(3)\" data-region=\"2\"", "transform"},
  };
  const std::string good = fixture_text("ring.svg");
  for (const auto& c : cases) {
    pages::PageReport report;
    EXPECT_FALSE(pages::read_page_source(replaced(good, c.from, c.to), report)) << c.what;
    // One edit may cause several errors, so it is enough that one of them contains the expected
    // text.
    const bool named = std::any_of(report.errors.begin(), report.errors.end(),
                                   [&](const std::string& e) { return e.find(c.error) != std::string::npos; });
    EXPECT_TRUE(named) << c.what << " gave:\n" << report.text("ring.svg");
  }
}

TEST(PageSource, StrayElementsAmongTheDotsAreOnlyNoted) {
  // The added text element has no data-dot attribute. It must be skipped with a single warning,
  // and the page must still be returned.
  const std::string text = replaced(fixture_text("ring.svg"), "<g id=\"dots\">", "<g id=\"dots\"><text x=\"1\" y=\"1\">1</text>");
  pages::PageReport report;
  EXPECT_TRUE(pages::read_page_source(text, report)) << report.text("ring.svg");
  // Asserted, since the next line reads the first warning.
  ASSERT_EQ(report.warnings.size(), 1u);
  EXPECT_NE(report.warnings[0].find("no data-dot"), std::string::npos);
}

}  // namespace
