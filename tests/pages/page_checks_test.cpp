/*
 * Runs the quality check on small pages, each with one thing wrong, and on the shared fixtures.
 * Strings of SVG for regions, outline and dots are wrapped into a whole document, read by the real
 * page reader and handed to the check, whose report is then searched for the expected words. Most
 * pages start from one square with a dot on each corner, which passes by itself, so a finding
 * comes from what was added or changed. Errors make a report fail, while warnings leave it ok.
 */
#include "tools/pages/page_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/pages/page_fixtures.h"

namespace {

// A page built from parts: regions and dots as SVG text, the outline stroking the same shapes.
pages::PageSource page_of(const std::string& regions, const std::string& outline, const std::string& dots) {
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 45.1644 39.8124\"><title>T</title>"
      "<g id=\"regions\">" + regions + "</g>"
      "<g id=\"outline\" fill=\"none\" stroke=\"#3B3340\" stroke-width=\"0.5\">" + outline + "</g>"
      "<g id=\"dots\">" + dots + "</g></svg>";
  pages::PageReport report;
  auto page = pages::read_page_source(svg, report);
  EXPECT_TRUE(page) << report.text("built page");
  // A page that cannot be read has already failed the test above. An empty page is returned so
  // that the caller can go on without touching an empty optional.
  return page.value_or(pages::PageSource{});
}

std::string dot(int n, double x, double y) {
  return "<circle data-dot=\"" + std::to_string(n) + "\" cx=\"" + std::to_string(x) + "\" cy=\"" + std::to_string(y) +
         "\" r=\"0.5\"/>";
}

// A square of 30 by 30 units. The outline below traces its edge and the dots sit on its corners,
// 30 units apart, so the three together give no errors.
const std::string square = "<path data-region=\"1\" fill=\"#FFD23F\" d=\"M5 5 H35 V35 H5 Z\"/>";
const std::string square_line = "<path d=\"M5 5 H35 V35 H5 Z\"/>";
const std::string square_dots = dot(1, 5, 5) + dot(2, 35, 5) + dot(3, 35, 35) + dot(4, 5, 35);

// Looks for a part of a line, because the messages also carry measured values that a case need not
// spell out.
bool mentions(const std::vector<std::string>& lines, const std::string& what) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
}

TEST(PageChecks, SpecksWhereShapesMeetAreNoGaps) {
  // The even-odd rule turns the inner path into a hole. This one is 0.2 units wide and must pass
  // without even a warning, whereas the table below has a hole 1 unit wide that is an error and
  // one 10 units wide that is a warning.
  const std::string frame_with_speck =
      "<path data-region=\"1\" fill=\"#FFD23F\" fill-rule=\"evenodd\" d=\"M5 5 H35 V35 H5 Z M20 20 h0.2 v0.2 h-0.2 z\"/>";
  const auto report = pages::check_page_quality(page_of(frame_with_speck, square_line, square_dots));
  EXPECT_TRUE(report.ok() && report.warnings.empty()) << report.text("page");
}

TEST(PageChecks, TheFixturesPlayWell) {
  // The fixtures carry many dots to exercise the path reader; their spacing is not what they test
  // (the table below checks the spacing rule): every finding but the spacing is a fault.
  for (const char* name : {"ring.svg", "shapes.svg", "oval.svg"})
    for (const auto& error : pages::check_page_quality(pages_test::fixture_page(name)).errors)
      EXPECT_NE(error.find(" apart (at least "), std::string::npos) << name << ": " << error;
  // The plain square must be free of errors, or the cases built on it would prove nothing.
  EXPECT_TRUE(pages::check_page_quality(page_of(square, square_line, square_dots)).ok());
}

// The parts of one page, a piece of the message it must cause, and whether that message belongs to
// the errors or to the warnings.
struct Case {
  const char* what;
  std::string regions, outline, dots;
  const char* finding;
  bool is_error;
};

TEST(PageChecks, PagesThatPlayBadlyAreReported) {
  const std::string frame_with_hole =
      "<path data-region=\"1\" fill=\"#FFD23F\" fill-rule=\"evenodd\" d=\"M5 5 H35 V35 H5 Z M20 20 h1 v1 h-1 z\"/>";
  const std::string frame_with_big_hole =
      "<path data-region=\"1\" fill=\"#FFD23F\" fill-rule=\"evenodd\" d=\"M5 5 H35 V35 H5 Z M15 15 h10 v10 h-10 z\"/>";
  // A safe area in page units: the whole height, x from SVG 3 to 42.
  const pages::SafeArea safe{3.2048, 0.1808, 42.2048, 39.9932};
  // The numbers in the messages follow from the shapes. Art at x = 1 with the safe edge at 3 is 2
  // units out, and half of the 0.5 stroke makes it 2.25. Its left dots stand at 5.5 to keep their
  // own discs inside. The dot at 41 reaches 42.6, past the edge at 42, so its disc is taken as 1.6
  // in radius whatever r the SVG gives. Dots at (5, 5) and (6, 6) are 1.41 apart. The line from
  // dot 1 to 2 runs along y = 5, half a unit from dot 4.
  const Case cases[] = {
      {"art under a pot", "<path data-region=\"1\" fill=\"#FFD23F\" d=\"M1 5 H35 V35 H1 Z\"/>",
       "<path d=\"M1 5 H35 V35 H1 Z\"/>", dot(1, 5.5, 5) + dot(2, 35, 5) + dot(3, 35, 35) + dot(4, 5.5, 35),
       "region 1 at (1.00, 5.00) reaches 2.25 beyond the safe area's left edge", true},
      {"a dot whose disc reaches beyond the safe area", square, square_line, square_dots + dot(5, 41, 20),
       "dot 5 at (41.00, 20.00) reaches 0.60 beyond the safe area's right edge", true},
      {"two dots a finger cannot tell apart", square, square_line, square_dots + dot(5, 6, 6), "are 1.41 apart", true},
      {"two dots closer than 1.6 of their diameters", square, square_line, square_dots + dot(5, 5, 9), "are 4.00 apart",
       true},
      {"a drawn line runs over a later dot", square, square_line,
       dot(1, 5, 5) + dot(2, 35, 5) + dot(3, 35, 35) + dot(4, 20, 5.5), "the line from dot 1 to 2 runs over dot 4", true},
      {"a region too thin to tap", square + "<path data-region=\"2\" fill=\"#4CB5F5\" d=\"M5 36 H35 V37 H5 Z\"/>",
       square_line + "<path d=\"M5 36 H35 V37 H5 Z\"/>", square_dots, "region 2 is at most", true},
      {"overlapping regions", square + "<path data-region=\"2\" fill=\"#4CB5F5\" d=\"M10 10 H20 V20 H10 Z\"/>",
       square_line, square_dots, "regions overlap", true},
      {"a small uncoloured gap", frame_with_hole, square_line, square_dots, "an uncoloured gap", true},
      {"a large uncoloured hole", frame_with_big_hole, square_line + "<path d=\"M15 15 h10 v10 h-10 z\"/>", square_dots,
       "an uncoloured hole of", false},
      {"a dot off the line art", square, square_line, square_dots + dot(5, 20, 20), "dot 5 is not on the outline", false},
  };
  for (const auto& c : cases) {
    const auto report = pages::check_page_quality(page_of(c.regions, c.outline, c.dots), safe);
    // Other findings may stand beside the expected one: a dot put at (6, 6) for its spacing is off
    // the outline as well.
    EXPECT_TRUE(mentions(c.is_error ? report.errors : report.warnings, c.finding)) << c.what << " gave:\n"
                                                                                     << report.text("page");
    // A warning alone must not fail a page, so these pages have to be free of errors altogether.
    if (!c.is_error) {
      EXPECT_TRUE(report.ok()) << c.what << ":\n" << report.text("page");
    }
  }
}

}  // namespace
