// The art pipeline: every named sprite has a source of its rectangle's proportions, the textures the
// build made hold a drawing in every rectangle and nothing outside them, and drawing is repeatable.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "toolkit/atlas/atlas_buttons.h"
#include "toolkit/atlas/atlas_digit.h"
#include "toolkit/atlas/atlas_tables.h"
#include "tools/art/art_manifest.h"
#include "tools/art/raster.h"
#include "tools/art/render_image.h"

namespace {

// Both macros have to expand to string literals at compile time. The first directory holds the
// manifest and the drawings, the second the .tex files, laid out as bundle/path.
const std::string art_dir = DOTS_ART_DIR;
const std::string gen_dir = DOTS_ART_GEN_DIR;

// A failed read is recorded with EXPECT because gtest's ASSERT macros cannot be used in a function
// that returns a value. The caller then gets an empty list, so its loop over the images does
// nothing, but the test has already failed.
std::vector<ArtImage> manifest() {
  std::string error;
  auto images = read_manifest(art_dir + "/images.txt", &error);
  EXPECT_TRUE(images) << error;
  return images ? *images : std::vector<ArtImage>{};
}

// A file that cannot be opened yields no bytes and goes to the decoder as an empty buffer. When
// decoding fails the failure is recorded and a default texture comes back, so a caller has to
// check the size before indexing its pixels.
engine::TextureData built_texture(const ArtImage& image) {
  const std::string file = gen_dir + "/" + image.bundle + "/" + image.path + ".tex";
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  auto t = engine::decode_texture(bytes.data(), bytes.size(), &error);
  EXPECT_TRUE(t) << file << ": " << error;
  return t ? *t : engine::TextureData{};
}

// Rows are stored bottom first, four bytes a pixel with alpha last, so y is flipped: in a texture
// 512 high, y 0 reads stored row 511. Nothing checks the range; x and y must lie inside the
// texture.
std::uint8_t alpha_at(const engine::TextureData& t, int x, int y_from_top) {
  const std::size_t row = t.height - 1 - std::size_t(y_from_top);
  return t.pixels[(row * t.width + std::size_t(x)) * 4 + 3];
}

TEST(ArtManifest, ReadsImagesAndRejectsBrokenLines) {
  std::string error;
  // Four lines give two images: the full-line comment and the blank line are skipped, and the
  // trailing comment is cut off before the fields are read.
  const auto good = parse_manifest("# comment\n\nbuiltin menu.pak/modes a_modes 1024 512  # tail\napp fon fon.svg 64 32\n", &error);
  ASSERT_TRUE(good) << error;
  ASSERT_EQ(good->size(), 2u);
  EXPECT_EQ((*good)[0].path, "menu.pak/modes");
  EXPECT_TRUE((*good)[0].is_atlas());
  EXPECT_EQ((*good)[0].height, 512);
  EXPECT_FALSE((*good)[1].is_atlas());
  for (const char* bad : {"builtin x a_modes 1024\n", "builtin x a_modes 0 16\n", "builtin x a_modes 16 16 extra\n",
                          "builtin x a_modes 99999 16\n"}) {
    EXPECT_FALSE(parse_manifest(bad, &error)) << bad;
    EXPECT_NE(error.find("line 1"), std::string::npos) << bad;
  }
}

TEST(ArtSources, EveryNamedSpriteHasASourceOfItsRectanglesProportions) {
  for (const ArtImage& image : manifest()) {
    if (!image.is_atlas()) {
      const std::string file = art_dir + "/" + image.source;
      // Proportions are height over width throughout, so an image of 64 by 32 needs a drawing of
      // aspect 0.5. The cast keeps the division from being done in integers.
      EXPECT_NEAR(svg_aspect(file), double(image.height) / image.width, 0.01) << file;
      continue;
    }
    const AtlasTable* table = find_atlas_table(image.source.c_str());
    ASSERT_NE(table, nullptr) << image.source;
    for (const AtlasEntry& e : table->entries) {
      const std::string file = sprite_source(art_dir, table->name, e.name);
      ASSERT_TRUE(std::filesystem::exists(file)) << file;
      // The table keeps fractions of the image, so the manifest's size is needed to turn them into
      // pixels before the proportions can be compared.
      const PixelRect r = pixel_rect(*e.rect, image.width, image.height);
      EXPECT_NEAR(svg_aspect(file), double(r.height) / r.width, 0.015) << file;
    }
  }
}

TEST(ArtTextures, EveryRectangleHoldsADrawingAndNothingLiesOutside) {
  for (const ArtImage& image : manifest()) {
    const engine::TextureData t = built_texture(image);
    // The loops below index the texture by the manifest's size, so a mismatch has to end the test
    // here, before a pixel is read.
    ASSERT_EQ(t.width, std::uint32_t(image.width)) << image.path;
    ASSERT_EQ(t.height, std::uint32_t(image.height)) << image.path;
    const AtlasTable* table = image.is_atlas() ? find_atlas_table(image.source.c_str()) : nullptr;
    if (!table) continue;
    // One flag per pixel, all zero at first, with rows counted from the top as in PixelRect and
    // alpha_at.
    std::vector<char> covered(std::size_t(t.width) * t.height);
    for (const AtlasEntry& e : table->entries) {
      const PixelRect r = pixel_rect(*e.rect, image.width, image.height);
      std::size_t drawn = 0;
      for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) {
          covered[std::size_t(y) * t.width + x] = 1;
          drawn += alpha_at(t, x, y) > 0;
        }
      // More than a tenth of the pixels must have some alpha: a 170 by 170 rectangle has 28900
      // pixels and needs at least 2891 drawn.
      EXPECT_GT(drawn, std::size_t(r.width) * r.height / 10) << image.path << ": " << e.name << " is (nearly) empty";
    }
    std::size_t outside = 0;
    // Stray pixels are counted rather than reported one by one, so a bad image gives one message
    // with the total.
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) outside += !covered[std::size_t(y) * t.width + x] && alpha_at(t, x, y) > 0;
    EXPECT_EQ(outside, 0u) << image.path;
  }
}

TEST(ArtTextures, ColourPickerSwatchesAreOpaqueWhereThePickerReads) {
  for (const ArtImage& image : manifest()) {
    if (image.path != "menu.pak/palitra/analog" && image.path != "menu.pak/palitra/digit") continue;
    const engine::TextureData t = built_texture(image);
    PixelRect area{0, 0, image.width, image.height};
    if (image.path == "menu.pak/palitra/digit") area = pixel_rect(a_digit::digit, image.width, image.height);
    // ASSERT ends the test at the first pixel that is not fully opaque, where EXPECT could print
    // thousands of lines.
    for (int y = area.y; y < area.y + area.height; ++y)
      for (int x = area.x; x < area.x + area.width; ++x) ASSERT_EQ(alpha_at(t, x, y), 255) << image.path << " " << x << "," << y;
  }
}

TEST(ArtTextures, DrawingIsRepeatable) {
  for (const ArtImage& image : manifest()) {
    if (image.path != "interface.pak/buttonsb") continue;
    const RenderedImage again = render_image(image, art_dir);
    EXPECT_TRUE(again.problems.empty());
    EXPECT_TRUE(again.missing.empty());
    // Comparing inside EXPECT_TRUE keeps the pixel values out of the failure message.
    EXPECT_TRUE(again.texture.pixels == built_texture(image).pixels) << "a second drawing differs from the build's";
    return;
  }
  FAIL() << "interface.pak/buttonsb is not in the manifest";
}

TEST(ArtRaster, PixelRectanglesCountRowsFromTheTop) {
  const PixelRect clean = pixel_rect(a_buttons::clean, 1024, 1024);
  EXPECT_EQ(clean.x, 1);
  // The table measures from the bottom: clean runs from 736 to 906 of 1024. Its top edge is
  // therefore 1024 - 906 = 118 rows down, and its height 906 - 736 = 170.
  EXPECT_EQ(clean.y, 1024 - 906);
  EXPECT_EQ(clean.width, 170);
  EXPECT_EQ(clean.height, 170);
}

TEST(ArtRaster, TexturesHoldStraightAlphaBottomRowFirst) {
  // 3 x 2 premultiplied: top row half-transparent red, opaque blue, clear; bottom row clear.
  const std::uint32_t pixels[6] = {0x80800000u, 0xff0000ffu, 0, 0, 0, 0};
  const engine::TextureData t =
      premultiplied_to_texture(reinterpret_cast<const std::uint8_t*>(pixels), 3, 2, 3 * 4);
  ASSERT_EQ(t.pixels.size(), 24u);
  const std::uint8_t* top = t.pixels.data() + 3 * 4;  // the top row is stored last
  // Dividing by alpha undoes the premultiplication: red 0x80 at alpha 0x80 becomes 128 * 255 / 128
  // = 255, while alpha stays 128.
  EXPECT_EQ(top[0], 255);
  EXPECT_EQ(top[1], 0);
  EXPECT_EQ(top[3], 128);
  EXPECT_EQ(top[4 + 2], 255);
  EXPECT_EQ(top[4 + 3], 255);
  // A clear pixel keeps alpha 0 but takes its neighbours' colour, so filtering does not darken edges.
  EXPECT_EQ(top[8 + 3], 0);
  EXPECT_EQ(top[8 + 2], 255);
  EXPECT_EQ(t.pixels[3], 0);
}

}  // namespace
