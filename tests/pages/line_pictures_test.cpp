// The pictures behind the dots: which lines each cell shows, the empty strip, the outline.
#include "tools/pages/line_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/pages/page_fixtures.h"
#include "tools/pages/atlas_layout.h"

namespace {

using namespace pages_test;
using pages::Point;

// The least and the most coverage along the middle of the segment from dot a to dot b (1-based).
std::pair<int, int> coverage_along(const engine::TextureData& t, int cell, const pages::PageSource& page, int a, int b) {
  const Point p = page.dots[a - 1].at, q = page.dots[b - 1].at;
  // The start values are the wrong way round on purpose, so the first sample replaces both.
  int least = 255, most = 0;
  // Only the middle half of the segment is sampled. Neighbouring lines meet at the dots, so near
  // its ends a line that is not drawn yet would seem covered by the one before it.
  for (double s = 0.25; s <= 0.75; s += 0.05) {
    const int c = coverage_at(t, pages::line_cell(cell), {p.x + s * (q.x - p.x), p.y + s * (q.y - p.y)});
    least = std::min(least, c), most = std::max(most, c);
  }
  return {least, most};
}

TEST(LinePictures, CellKShowsTheLinesThroughDotsOneToK) {
  // 20 dots reach into the second sheet; 33 dots, the most a page holds, fill both sheets.
  for (const char* name : {"shapes.svg", "oval.svg"}) {
    const auto page = fixture_page(name);
    const int n = static_cast<int>(page.dots.size());
    const engine::TextureData sheets[2] = {texture_of(*find_file(fixture_files(name), "s1p2k")),
                                           texture_of(*find_file(fixture_files(name), "s2p2k"))};
    for (int k = 1; k < n && k <= 2 * pages::line_cells_per_sheet; ++k) {
      // Cells count from 1 and a sheet holds 16, so cell 16 is the last on the first sheet and
      // cell 17 gives index 1, the second. line_cell wraps round in the same way, so k can be
      // passed on unchanged.
      const auto& sheet = sheets[(k - 1) / pages::line_cells_per_sheet];
      for (int a = 1; a < n; ++a) {
        const auto [least, most] = coverage_along(sheet, k, page, a, a + 1);
        // A line that is shown must be nearly solid at its weakest sample. One that is not shown
        // may not leave even a faint trace at its strongest.
        if (a + 1 <= k) {
          EXPECT_GE(least, 200) << name << ": cell " << k << " lacks the line " << a << "-" << a + 1;
        } else {
          EXPECT_EQ(most, 0) << name << ": cell " << k << " already shows the line " << a << "-" << a + 1;
        }
      }
    }
    // Cell 1 has no line yet, so the loop above only proves that the lines are absent. This checks
    // that the cell is not simply blank.
    EXPECT_GE(coverage_at(sheets[0], pages::line_cell(1), page.dots[0].at), 200) << name << ": cell 1 marks the start";
  }
}

// Hard edges would leave only the values 0 and 255. The values between them must number more than
// a tenth of the full ones.
TEST(LinePictures, LinesAreAntialiased) {
  const auto t = texture_of(*find_file(fixture_files("shapes.svg"), "s1p2k"));
  const auto partial = std::count_if(t.pixels.begin(), t.pixels.end(), [](std::uint8_t v) { return v > 0 && v < 255; });
  const auto full = std::count(t.pixels.begin(), t.pixels.end(), std::uint8_t(255));
  EXPECT_GT(partial, full / 10);
}

TEST(LinePictures, TheStripBelowTheCellsStaysEmpty) {
  for (const char* entry : {"s1p2k", "s2p2k", "s3p1k"}) {
    const auto t = texture_of(*find_file(fixture_files("ring.svg"), entry));
    const auto strip_rows = static_cast<std::size_t>(pages::line_strip_height * t.height);
    // The check below counts one byte to a pixel, which holds only for the one-channel format, so
    // another format ends the test.
    ASSERT_EQ(t.format, engine::PixelFormat::a8);
    // Rows run bottom-up, so the strip is the start of the pixels; it holds the empty texel.
    EXPECT_TRUE(std::all_of(t.pixels.begin(), t.pixels.begin() + strip_rows * t.width, [](std::uint8_t v) { return v == 0; }))
        << entry;
    // The empty texel must end inside the strip, so that sampling it reads pixels just shown to be
    // zero.
    EXPECT_LT(pages::empty_texel.top * t.height, strip_rows);
  }
}

TEST(LinePictures, TheOutlineSheetShowsTheLineArt) {
  const auto t = texture_of(*find_file(fixture_files("ring.svg"), "s3p1k"));
  const auto& cell = pages::outline_rect;
  // Points on the line and points beside it are both needed: a blank sheet would pass the second
  // loop and a filled one the first.
  for (const Point on_line : {Point{22.5, 5}, Point{40, 20}, Point{22.5, 12}, Point{30.5, 20}})
    EXPECT_GE(coverage_at(t, cell, on_line), 200) << on_line.x << "," << on_line.y;
  for (const Point off_line : {Point{22.5, 20}, Point{10, 10}, Point{2, 2}})
    EXPECT_EQ(coverage_at(t, cell, off_line), 0) << off_line.x << "," << off_line.y;
}

// The two limits pull against each other, so a change of sheet size must keep both. A line cell is
// 903/4096 of its sheet in height, so doubling it to 1300 rows takes a sheet at least 2949 pixels
// high, while each pixel adds a byte to the total.
TEST(LinePictures, OnePagesPicturesFitIn24MegabytesAndAreSharpAt1440p) {
  std::size_t bytes = 0;
  for (const char* entry : {"s1p2k", "s2p2k", "s3p1k"}) {
    const auto t = texture_of(*find_file(fixture_files("ring.svg"), entry));
    bytes += t.pixels.size();
  }
  EXPECT_LT(bytes, 24u * 1024 * 1024);
  // At 2560x1440 the picture is some 1300 pixels tall: a cell must not be magnified more than twice.
  const double screen_rows = 1300;
  EXPECT_GE(pages::line_cell_height * pages::line_sheet_side * 2, screen_rows);
  // The outline has no factor of two: it must have a row of its own for each row on the screen.
  EXPECT_GE((pages::outline_rect.top - pages::outline_rect.bottom) * pages::outline_sheet_side, screen_rows);
}

TEST(AtlasLayout, CellsAreTheGamesTableRectangles) {
  const auto near = [](const pages::AtlasRect& r, const pages::AtlasRect& e) {
    return std::abs(r.left - e.left) < 1e-12 && std::abs(r.bottom - e.bottom) < 1e-12 &&
           std::abs(r.right - e.right) < 1e-12 && std::abs(r.top - e.top) < 1e-12;
  };
  // Cells run left to right and from the top down, four to a row. Cell 16 ends the fourth row, so
  // its bottom is 4096 - 4 * 903 = 484, and those 484 parts are the strip left under the cells.
  EXPECT_TRUE(near(pages::line_cell(16), {0.75, 484.0 / 4096, 1, 1387.0 / 4096}));
  EXPECT_TRUE(near(pages::line_cell(1), {0, 1 - 903.0 / 4096, 0.25, 1}));
  EXPECT_TRUE(near(pages::line_cell(17), pages::line_cell(1)));
  EXPECT_TRUE(near(pages::line_cell(32), pages::line_cell(16)));
  // A thumbnail is 409 by 361 parts of 2048. Page 1 is in the second column, and its top is 2048 -
  // 2 * 361 = 1326, which is the third row.
  EXPECT_TRUE(near(pages::thumbnail_cell(1), {409.0 / 2048, 965.0 / 2048, 818.0 / 2048, 1326.0 / 2048}));
  // Once sorted, the grid must read 1 to 25. A page that is missing or entered twice shifts the
  // sequence and fails.
  std::vector<int> seen;
  for (const auto& row : pages::thumbnail_grid) seen.insert(seen.end(), row.begin(), row.end());
  std::sort(seen.begin(), seen.end());
  for (int p = 1; p <= 25; ++p) EXPECT_EQ(seen[p - 1], p);
}

}  // namespace
