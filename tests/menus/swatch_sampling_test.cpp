// Reading a swatch under the pointer: the texel comes from the picture's real size through the
// panel's rectangle and stays inside the picture, whatever the pointer's (u, v); a picture without
// readable pixels gives nothing, so the preview keeps its last colour.
#include "menus/swatch_sampling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "toolkit/atlas/atlas_digit.h"

namespace {

constexpr float byte_max = 255;
constexpr AtlasRect whole{0, 0, 1, 1};

// Each texel tells where it is: red is its column, green its row (from the bottom).
engine::TextureData numbered(std::uint32_t width, std::uint32_t height) {
  engine::TextureData p;
  p.width = width;
  p.height = height;
  for (std::uint32_t row = 0; row < height; ++row)
    for (std::uint32_t column = 0; column < width; ++column)
      p.pixels.insert(p.pixels.end(), {std::uint8_t(column), std::uint8_t(row), 0, 255});
  return p;
}

struct TexelCase {
  const char* name;
  std::uint32_t side;
  engine::Vec2 uv;
  AtlasRect rect;
  int column, row;
};

class SwatchTexel : public ::testing::TestWithParam<TexelCase> {};

TEST_P(SwatchTexel, ComesFromThePicturesRealSizeAndStaysInside) {
  const TexelCase c = GetParam();
  const auto colour = menus::swatch_texel(numbered(c.side, c.side), c.uv, c.rect);
  ASSERT_TRUE(colour.has_value());
  EXPECT_EQ(std::lround(colour->r * byte_max), c.column);
  EXPECT_EQ(std::lround(colour->g * byte_max), c.row);
}

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, SwatchTexel,
    ::testing::Values(
        // The cell area of a 32 x 32 picture, from its first cell to its far corner.
        TexelCase{"cells_first", 32, {0, 0}, a_digit::digit, 2, 25},
        TexelCase{"cells_middle", 32, {0.5f, 0.5f}, a_digit::digit, 8, 27},
        TexelCase{"cells_far_corner", 32, {1, 1}, a_digit::digit, 14, 30},
        // The same place of a picture drawn eight times as large.
        TexelCase{"large_cells_middle", 256, {0.5f, 0.5f}, a_digit::digit, 64, 220},
        // A pointer reported past the panel or not at all stays on the panel's part of the picture.
        TexelCase{"past_the_panel", 32, {1.5f, -0.25f}, a_digit::digit, 14, 25},
        TexelCase{"no_coordinates", 32, {nan, nan}, a_digit::digit, 2, 25},
        TexelCase{"whole_picture_far_corner", 32, {1, 1}, whole, 31, 31}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SwatchSampling, APictureWithoutReadablePixelsGivesNothing) {
  engine::TextureData empty;
  engine::TextureData short_of_pixels = numbered(4, 4);
  short_of_pixels.pixels.resize(8);
  engine::TextureData one_channel = numbered(4, 4);
  one_channel.format = engine::PixelFormat::a8;
  for (const auto* p : {&empty, &short_of_pixels, &one_channel}) {
    EXPECT_FALSE(menus::swatch_texel(*p, {0.5f, 0.5f}, whole).has_value());
    EXPECT_FALSE(menus::swatch_blend(*p, {0.5f, 0.5f}, whole).has_value());
  }
}

TEST(SwatchSampling, TheContinuousFieldBlendsBetweenTexels) {
  // Black on the left, white on the right.
  engine::TextureData p;
  p.width = 2;
  p.height = 1;
  p.pixels = {0, 0, 0, 255, 255, 255, 255, 255};
  EXPECT_NEAR(menus::swatch_blend(p, {0.5f, 0.5f}, whole)->r, 0.5f, 1e-6f) << "halfway between the two";
  EXPECT_NEAR(menus::swatch_blend(p, {0, 0.5f}, whole)->r, 0, 1e-6f) << "the edge keeps the edge's colour";
  EXPECT_NEAR(menus::swatch_blend(p, {1, 0.5f}, whole)->r, 1, 1e-6f);
  EXPECT_NEAR(menus::swatch_blend(p, {0.5f, 0.5f}, whole)->a, 1, 1e-6f);
}

}  // namespace
