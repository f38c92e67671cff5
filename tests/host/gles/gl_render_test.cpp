// The GL ES back end on real pixels: order, blending, colours, textures and the screenshot file.
#include <gtest/gtest.h>

#include "engine/host/gles/png_file.h"
#include "engine/render/text_mesh.h"
#include "tests/render/font_fixture.h"
#include "tests/host/gles/gl_fixture.h"
#include "tests/support/png_reader.h"
#include "tests/support/temp_folder.h"

namespace {
using namespace engine;
using render_test::GlTest;
using render_test::material;
using render_test::near;
using render_test::plane;
using render_test::Rgba;

// The camera is at z = -100.1, so a larger z is farther. The whole view at z = -50 is about
// 103 x 58 units; this plane covers it from behind everything else.
constexpr float cover_w = 120, cover_h = 70, cover_z = -50;
constexpr int cx = GlTest::width / 2, cy = GlTest::height / 2;

TEST_F(GlTest, ClearsToTheClearColour) {
  draw({0.2f, 0.4f, 0.8f, 1});
  EXPECT_TRUE(near(pixel(0, 0), {51, 102, 204, 255}));
}

TEST_F(GlTest, NearerPlaneCoversFartherOneWhateverTheOrderAdded) {
  add(plane(2, 2, -80), material({0, 0, 1, 1}));
  add(plane(cover_w, cover_h, cover_z), material({1, 0, 0, 1}));
  draw();
  EXPECT_TRUE(near(pixel(cx, cy), {0, 0, 255, 255}));
  EXPECT_TRUE(near(pixel(2, 2), {255, 0, 0, 255}));
}

TEST_F(GlTest, CursorLayerStaysOnTopOfNearerThings) {
  add(plane(2, 2, -60), material({0, 1, 0, 1}, nullptr, 3000, SortingLayer::cursor));
  add(plane(40, 20, -85), material({1, 0, 0, 1}, nullptr, 3008));
  draw();
  EXPECT_TRUE(near(pixel(cx, cy), {0, 255, 0, 255}));
}

TEST_F(GlTest, BlendsByAlpha) {
  add(plane(cover_w, cover_h, cover_z), material({0, 0, 1, 1}));
  add(plane(4, 4, -80), material({1, 0, 0, 0.5f}));
  draw();
  EXPECT_TRUE(near(pixel(cx, cy), {128, 0, 128, 255}));
}

TEST_F(GlTest, TintingACopyOfASharedMaterialLeavesTheOtherUsersAlone) {
  auto texture = render_test::texture_rgba(1, 1, {255, 255, 255, 255});
  auto shared = material({1, 1, 1, 1}, texture);
  auto own = std::make_shared<Material>(*shared);
  own->color = {1, 0, 0, 1};
  add(plane(4, 4, -80, -3), shared);
  add(plane(4, 4, -80, 3), own);
  add(plane(4, 4, -80, 8), shared);
  draw();
  EXPECT_EQ(frame().batches.size(), 1u) << "one texture, one draw";
  EXPECT_TRUE(near(pixel(screen_x(-3, -80), cy), {255, 255, 255, 255}));
  EXPECT_TRUE(near(pixel(screen_x(3, -80), cy), {255, 0, 0, 255}));
  EXPECT_TRUE(near(pixel(screen_x(8, -80), cy), {255, 255, 255, 255}));
}

TEST_F(GlTest, VertexColoursAreInterpolated) {
  auto mesh = plane(cover_w, cover_h, cover_z);
  mesh->colors = {{1, 0, 0, 1}, {1, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}};
  add(mesh, material({1, 1, 1, 1}));
  draw();
  const Rgba bottom = pixel(cx, 0), top = pixel(cx, height - 1), middle = pixel(cx, cy);
  EXPECT_GT(bottom.r, 150);
  EXPECT_LT(bottom.b, 100);
  EXPECT_GT(top.b, 150);
  EXPECT_LT(top.r, 100);
  EXPECT_TRUE(near(middle, {128, 0, 128, 255}, 8));
}

TEST_F(GlTest, TextureTimesVertexColourTimesMaterialColour) {
  // Two texels: red on the left, white on the right; stretched over the view.
  auto texture = render_test::texture_rgba(2, 1, {255, 0, 0, 255, 255, 255, 255, 255});
  auto mesh = plane(cover_w, cover_h, cover_z);
  mesh->colors.assign(4, {1, 1, 0.5f, 1});
  add(mesh, material({0.5f, 1, 1, 1}, texture));
  draw();
  // Texel centres lie at a quarter of the plane's width either side of its centre.
  EXPECT_TRUE(near(pixel(screen_x(-cover_w / 4, cover_z), cy), {128, 0, 0, 255}));
  EXPECT_TRUE(near(pixel(screen_x(cover_w / 4, cover_z), cy), {128, 255, 128, 255}));
}

TEST_F(GlTest, SingleChannelTextureIsCoverage) {
  auto texture = render_test::texture_rgba(1, 1, {128});
  texture->data.format = PixelFormat::a8;
  auto mat = material({1, 1, 0, 1}, texture);
  mat->shader = ShaderKind::alpha_mask;
  add(plane(cover_w, cover_h, cover_z), mat);
  draw();
  EXPECT_TRUE(near(pixel(cx, cy), {128, 128, 0, 255}));
}

// Thin strokes on bare paper, like a page's line picture: once uploaded, the picture is drawn only
// over its cells that hold anything, and every pixel comes out as when it was drawn whole, over a
// ground of blended colours, up to the rounding of interpolating across other triangles.
TEST_F(GlTest, APictureCutToItsFilledCellsDrawsThePixelsOfTheWholePicture) {
  constexpr std::uint32_t side = 256;
  auto lines = render_test::texture_rgba(side, side, std::vector<std::uint8_t>(side * side, 0));
  lines->data.format = PixelFormat::a8;
  for (std::uint32_t k = 20; k < 230; ++k) {
    lines->data.pixels[k * side + k] = 255;                 // a diagonal
    lines->data.pixels[60 * side + k] = std::uint8_t(k);    // a faint-to-strong stroke across
    lines->data.pixels[k * side + 200] = 90;                // a soft one up
  }
  auto ink = material({0.2f, 0.1f, 0.3f, 1}, lines);
  ink->shader = ShaderKind::alpha_mask;
  auto ground = plane(cover_w, cover_h, cover_z + 1);
  ground->colors = {{1, 0.8f, 0.2f, 1}, {0.2f, 0.7f, 1, 1}, {0.9f, 0.3f, 0.6f, 1}, {0.4f, 1, 0.5f, 1}};
  add(ground, material({1, 1, 1, 1}));
  add(plane(cover_w * 0.9f, cover_h * 0.9f, cover_z), ink);
  draw();
  const std::vector<std::uint8_t> whole = pixels();
  const std::size_t whole_vertices = frame().vertices.size();
  draw();
  ASSERT_GT(frame().vertices.size(), whole_vertices) << "cut into pieces once its cells are known";
  int differing = 0;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    ASSERT_NEAR(pixels()[i], whole[i], 1) << "pixel " << i / 4;
    differing += pixels()[i] != whole[i];
  }
  EXPECT_LT(differing, int(whole.size() / 4 / 100)) << "a few pixels at most";
}

TEST_F(GlTest, ChangedTexturePixelsAreUploadedAgain) {
  auto texture = render_test::texture_rgba(1, 1, {255, 0, 0, 255});
  texture->keep_pixels = true;
  add(plane(cover_w, cover_h, cover_z), material({1, 1, 1, 1}, texture));
  draw();
  EXPECT_TRUE(near(pixel(cx, cy), {255, 0, 0, 255}));
  texture->data.pixels = {0, 255, 0, 255};
  ++texture->version;
  draw();
  EXPECT_TRUE(near(pixel(cx, cy), {0, 255, 0, 255}));
}

TEST_F(GlTest, BrokenTextureDrawsWhiteAndSaysSo) {
  auto texture = render_test::texture_rgba(4, 4, {1, 2, 3});
  add(plane(cover_w, cover_h, cover_z), material({1, 1, 1, 1}, texture));
  draw();
  EXPECT_TRUE(near(pixel(cx, cy), {255, 255, 255, 255}));
}

TEST_F(GlTest, TextDrawsItsGlyphsAndNothingAroundThem) {
  FontPtr font = render_test::andika();
  ASSERT_TRUE(font);
  // "I" at size 1 at z = -95: capitals about 2.2 units (34 pixels) high, centred on the screen.
  constexpr float z = -95;
  auto text = std::make_shared<Mesh>();
  layout_text(*font, "I", {}, *text);
  add(text, font->make_material("text"), Mat4::translation({0, 0, z}));
  draw();
  const float cap = font->cap_height() * text_line_height / font->line_spacing();
  EXPECT_TRUE(near(pixel(cx, cy), {255, 255, 255, 255})) << "the middle of the stem";
  EXPECT_TRUE(near(pixel(cx, screen_y(cap * 0.4f, z)), {255, 255, 255, 255}));
  EXPECT_TRUE(near(pixel(cx, screen_y(cap * 0.6f, z)), {0, 0, 0, 255})) << "above the letter";
  EXPECT_TRUE(near(pixel(screen_x(1, z), cy), {0, 0, 0, 255})) << "beside the letter";
  int partly_covered = 0;
  for (int x = cx - 10; x < cx + 10; ++x) partly_covered += pixel(x, cy).r > 10 && pixel(x, cy).r < 245;
  EXPECT_GE(partly_covered, 1) << "edges are smoothed";
  EXPECT_LE(partly_covered, 4) << "edges are sharp";
}

TEST_F(GlTest, SmallTextKeepsItsThinStrokes) {
  FontPtr font = render_test::andika();
  ASSERT_TRUE(font);
  // About 8 pixels to the em: the stem of an "l" is under a pixel wide. Averaged (mipmapped)
  // distances would leave it at about a fifth of full brightness.
  auto text = std::make_shared<Mesh>();
  layout_text(*font, "l", {}, *text);
  add(text, font->make_material("text"), Mat4::translation({0, 0, -70}));
  draw();
  int brightest = 0;
  for (int x = cx - 6; x <= cx + 6; ++x) brightest = std::max(brightest, pixel(x, cy).r);
  EXPECT_GT(brightest, 70);
}

TEST_F(GlTest, ScreenshotIsWrittenTheRightWayUp) {
  auto mesh = plane(cover_w, cover_h / 2, cover_z, 0, cover_h / 4);  // the upper half of the view
  add(mesh, material({1, 0, 0, 1}));
  draw({0, 0, 1, 1});
  const testing_support::TempFolder folder;
  const std::string path = folder.file("shot.png");
  ASSERT_TRUE(gles::write_png(path, width, height, pixels()));
  const render_test::Png png = render_test::read_png(path);
  ASSERT_TRUE(png.ok());
  EXPECT_EQ(png.width, width);
  EXPECT_EQ(png.height, height);
  EXPECT_EQ(png.at(0, 0), (std::vector<int>{255, 0, 0, 255})) << "the file starts with the top of the screen";
  EXPECT_EQ(png.at(0, height - 1), (std::vector<int>{0, 0, 255, 255}));
}

// Each row is filtered where it is held, from the bottom up, against the row above it as drawn: a
// row filtered from one already filtered, or a filter byte in the wrong place, changes the pixels.
TEST(PngRowsTest, EncodesEveryPixelAsGivenWhateverFilterSuitsEachRow) {
  const struct {
    const char* what;
    int width, height;
    std::uint8_t (*value)(int x, int y, int channel);
  } cases[] = {
      {"one pixel", 1, 1, [](int, int, int c) { return std::uint8_t(40 * c + 7); }},
      {"flat", 5, 4, [](int, int, int) { return std::uint8_t(200); }},
      {"across", 37, 19, [](int x, int, int c) { return std::uint8_t(x * 7 + c); }},
      {"downwards", 37, 19, [](int, int y, int c) { return std::uint8_t(y * 13 + c * 50); }},
      {"diagonal", 23, 31, [](int x, int y, int c) { return std::uint8_t((x + y) * 9 + c); }},
      {"noise", 29, 17, [](int x, int y, int c) { return std::uint8_t((x * 73856093) ^ (y * 19349663) ^ (c * 83492791)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    gles::PngRows picture(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        for (int ch = 0; ch < 4; ++ch) picture.row(y)[x * 4 + ch] = c.value(x, y, ch);
    const std::vector<std::uint8_t> bytes = picture.encode();
    const testing_support::TempFolder folder;
    const std::string path = folder.file("picture.png");
    testing_support::write_text(path, std::string(bytes.begin(), bytes.end()));
    const render_test::Png png = render_test::read_png(path);
    ASSERT_TRUE(png.ok());
    ASSERT_EQ(png.width, c.width);
    ASSERT_EQ(png.height, c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        const std::vector<int> expected{c.value(x, y, 0), c.value(x, y, 1), c.value(x, y, 2), c.value(x, y, 3)};
        ASSERT_EQ(png.at(x, y), expected) << "at " << x << ", " << y;
      }
  }
  EXPECT_TRUE(gles::PngRows(0, 3).encode().empty()) << "no picture, no file";
}

TEST_F(GlTest, ScreenshotToAnUnwritablePlaceFailsCleanly) {
  draw();
  EXPECT_FALSE(gles::write_png("/nonexistent-dir/shot.png", width, height, pixels()));
  const testing_support::TempFolder folder;
  EXPECT_FALSE(gles::write_png(folder.file("x.png"), width, height, {}));
}

}  // namespace
