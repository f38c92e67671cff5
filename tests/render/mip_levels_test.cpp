// The mip chain made on the CPU: sizes halve down to one texel, each texel the 2 x 2 average.
#include <gtest/gtest.h>

#include "engine/render/mip_levels.h"

namespace {

// Feeds small hand-made pictures to the engine's halving and chain functions and checks the
// resulting sizes and bytes. picture() doesn't check that the byte count fits the size and format,
// so callers must match them. One halving is tested first, then halving repeated to 1 x 1, then
// the whole chain against single halvings.
engine::TextureData picture(std::uint32_t w, std::uint32_t h, engine::PixelFormat f, std::vector<std::uint8_t> px) {
  engine::TextureData t;
  t.width = w;
  t.height = h;
  t.format = f;
  t.pixels = std::move(px);
  return t;
}

TEST(MipLevels, EachTexelIsTheAverageOfTheFourItCovers) {
  const auto a8 = picture(2, 2, engine::PixelFormat::a8, {0, 255, 255, 255});
  const auto half = engine::half_size(a8);
  EXPECT_EQ(half.width, 1u);
  EXPECT_EQ(half.height, 1u);
  // (0 + 255 + 255 + 255) / 4 is 191.25, stored as 191.
  EXPECT_EQ(half.pixels, (std::vector<std::uint8_t>{191}));
  // With a single row only the two neighbours count: red is (10 + 30) / 2 = 20.
  const auto rgba = picture(2, 1, engine::PixelFormat::rgba8, {10, 20, 30, 255, 30, 40, 50, 255});
  EXPECT_EQ(engine::half_size(rgba).pixels, (std::vector<std::uint8_t>{20, 30, 40, 255}));
}

TEST(MipLevels, SizesHalveDownToOneTexelWhateverTheShape) {
  // Odd sides round down and a side of 1 stays 1, so 5 x 3, 2 x 1, 1 x 1 makes 3 levels.
  struct Case { std::uint32_t w, h; int levels; } cases[] = {{2048, 2048, 12}, {3072, 3072, 12}, {5, 3, 3}, {1, 8, 4}};
  for (const auto& c : cases) {
    engine::TextureData t = picture(c.w, c.h, engine::PixelFormat::a8, std::vector<std::uint8_t>(c.w * c.h, 7));
    int levels = 1;
    while (t.width > 1 || t.height > 1) {
      t = engine::half_size(t);
      ++levels;
      ASSERT_EQ(t.pixels.size(), std::size_t(t.width) * t.height);
      EXPECT_EQ(t.pixels.front(), 7);
    }
    EXPECT_EQ(levels, c.levels) << c.w << "x" << c.h;
  }
}

TEST(MipLevels, ChainIsEachLevelHalvedFromTheOneBefore) {
  const auto chain = engine::mip_chain(picture(5, 2, engine::PixelFormat::a8, {0, 40, 80, 120, 160, 200, 240, 0, 40, 80}));
  ASSERT_EQ(chain.size(), engine::full_chain_levels(5, 2));
  EXPECT_EQ(chain[0].pixels.size(), 10u) << "level 0 as given";
  for (std::size_t i = 1; i < chain.size(); ++i) EXPECT_EQ(chain[i].pixels, engine::half_size(chain[i - 1]).pixels);
  EXPECT_EQ(engine::mip_chain(picture(1, 1, engine::PixelFormat::a8, {9})).size(), 1u);
}

}  // namespace
