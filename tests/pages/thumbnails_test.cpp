/*
 * Draws the thumbnail atlases and the cross-promotion sheet from fixture pages and samples single
 * texels. Each sample starts from a point in a picture or cell, goes through that cell's rectangle
 * to a texel, and is compared with the expected colour. Both sampling helpers read four bytes per
 * texel, with row 0 at the bottom.
 */
#include "tools/pages/thumbnails.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/pages/page_fixtures.h"
#include "tools/pages/ad_sheets.h"
#include "tools/pages/atlas_layout.h"

namespace {

using pages::Point;

struct Rgba {
  int r, g, b, a;
};

// Maps the SVG point to 0..1 within the picture, then into the page's cell, then to a texel. The
// factor 4 requires an rgba8 texture, which the test checks before sampling. The point must lie
// inside the picture, since nothing here clamps the result.
Rgba pixel(const engine::TextureData& t, int page, Point svg) {
  const auto cell = pages::thumbnail_cell(page);
  const Point uv = pages::picture_uv(svg);
  const auto x = static_cast<std::size_t>((cell.left + uv.x * (cell.right - cell.left)) * t.width);
  const auto y = static_cast<std::size_t>((cell.bottom + uv.y * (cell.top - cell.bottom)) * t.height);
  const std::uint8_t* p = &t.pixels[(y * t.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

// Allows 2 steps out of 255 per channel for rounding when the drawing is scaled down and blended.
void expect_colour(Rgba got, Rgba want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 2) << what;
  EXPECT_NEAR(got.g, want.g, 2) << what;
  EXPECT_NEAR(got.b, want.b, 2) << what;
  EXPECT_NEAR(got.a, want.a, 2) << what;
}

TEST(Thumbnails, EachPageInItsCellColouredAndWhite) {
  // Pages 1 and 25 are the two ends of the grid, so an error in the order of cells shows up. The
  // pages between them have no source and must stay transparent.
  const std::map<int, pages::PageSource> sources{{1, pages_test::fixture_page("ring.svg")},
                                                 {25, pages_test::fixture_page("shapes.svg")}};
  const auto coloured = pages::thumbnail_atlas(sources, pages::ThumbnailLook::coloured, nullptr);
  const auto white = pages::thumbnail_atlas(sources, pages::ThumbnailLook::white, nullptr);
  ASSERT_TRUE(coloured && white);
  for (const auto* t : {&*coloured, &*white}) {
    EXPECT_EQ(t->format, engine::PixelFormat::rgba8);
    EXPECT_EQ(t->width, 2048u);
    EXPECT_EQ(t->height, 2048u);
  }
  expect_colour(pixel(*coloured, 1, {22.5, 20}), {0x4C, 0xB5, 0xF5, 255}, "page 1, the disc");
  expect_colour(pixel(*coloured, 1, {10, 10}), {0xFF, 0xD2, 0x3F, 255}, "page 1, the frame");
  expect_colour(pixel(*coloured, 1, {22.5, 5}), {0x3B, 0x33, 0x40, 255}, "page 1, the outline");
  expect_colour(pixel(*coloured, 1, {2, 2}), {0, 0, 0, 0}, "page 1, outside the picture");
  expect_colour(pixel(*coloured, 25, {12, 12}), {0xE9, 0x4F, 0x64, 255}, "page 25, the ellipse");
  // The white look replaces the region fills but keeps the outline in its own colour, as the
  // sample on the line shows.
  expect_colour(pixel(*white, 1, {22.5, 20}), {255, 255, 255, 255}, "white page 1, the disc");
  expect_colour(pixel(*white, 25, {12, 12}), {255, 255, 255, 255}, "white page 25, the ellipse");
  expect_colour(pixel(*white, 1, {22.5, 5}), {0x3B, 0x33, 0x40, 255}, "white page 1, the outline");
  expect_colour(pixel(*coloured, 9, {22.5, 20}), {0, 0, 0, 0}, "a page without a source");
  // Rows run bottom-up: the strip below the grid is the start of the pixels.
  const std::size_t strip = std::size_t(2048 - 5 * pages::thumbnail_cell_height) * 2048 * 4;
  EXPECT_TRUE(std::all_of(coloured->pixels.begin(), coloured->pixels.begin() + strip, [](std::uint8_t v) { return v == 0; }));
}

// A texel of the cross-promotion sheet at (u, v) of cell `index`'s rectangle, 0 at its left and bottom.
Rgba ad_texel(const engine::TextureData& t, int index, double u, double v) {
  // The rectangle is read by index: 0 and 2 are its left and right edges, 1 and 3 its bottom and
  // top.
  const AtlasRect r = ad_sheet::cell(ad_sheet::big, index);
  const auto x = static_cast<std::size_t>((r[0] + u * (r[2] - r[0])) * t.width);
  const auto y = static_cast<std::size_t>((r[1] + v * (r[3] - r[1])) * t.height);
  const std::uint8_t* p = &t.pixels[(y * t.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(AdSheets, EachCellShowsItsPageOnACardAndAMissingPageIsNamed) {
  std::map<int, pages::PageSource> sources;
  // All 25 pages use the same drawing, so the expected colours hold for a cell whichever page it
  // shows.
  for (int page = 1; page <= 25; ++page) sources.emplace(page, pages_test::fixture_page("ring.svg"));
  std::string error;
  const auto sheet = pages::ad_sheet_image(sources, ad_sheet::big, &error);
  ASSERT_TRUE(sheet) << error;
  EXPECT_EQ(sheet->width, 1024u);
  // The first and last pictures are enough to catch a wrong offset or cell size. The sample at
  // (0.03, 0.04) lies close to the corner, where the card shows beside the page.
  for (int cell : {0, ad_sheet::count - 1}) {
    expect_colour(ad_texel(*sheet, cell, 0.5, 0.5), {0x4C, 0xB5, 0xF5, 255}, "the page's disc in the middle");
    expect_colour(ad_texel(*sheet, cell, 0.03, 0.04), {0xF4, 0xF1, 0xEA, 255}, "the card round the page");
  }
  // Index count is one past the last picture and must be left transparent.
  expect_colour(ad_texel(*sheet, ad_sheet::count, 0.5, 0.5), {0, 0, 0, 0}, "the cell after the last picture");

  // Removing the page one picture needs must make the whole sheet fail, and the error must give
  // that picture's name so the missing source can be found.
  sources.erase(ad_sheet::pictures[3].page);
  EXPECT_FALSE(pages::ad_sheet_image(sources, ad_sheet::small, &error));
  EXPECT_NE(error.find(ad_sheet::pictures[3].name), std::string::npos) << error;
}

}  // namespace
