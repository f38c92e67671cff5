// The mip chain made on the CPU: sizes halve down to one texel, each texel the 2 x 2 average.
#include <gtest/gtest.h>

#include "engine/render/mip_levels.h"

namespace {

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
  EXPECT_EQ(half.pixels, (std::vector<std::uint8_t>{191}));
  const auto rgba = picture(2, 1, engine::PixelFormat::rgba8, {10, 20, 30, 255, 30, 40, 50, 255});
  EXPECT_EQ(engine::half_size(rgba).pixels, (std::vector<std::uint8_t>{20, 30, 40, 255}));
}

TEST(MipLevels, SizesHalveDownToOneTexelWhateverTheShape) {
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

TEST(MipLevels, FilesCarryTheChainOfPicturesTheRendererMipmaps) {
  struct Case { std::uint32_t w, h; std::size_t levels; } cases[] = {{255, 255, 1}, {256, 1, 9}, {1, 300, 9}, {8, 8, 1}};
  for (const auto& c : cases) {
    const auto levels = engine::levels_to_store(picture(c.w, c.h, engine::PixelFormat::a8, std::vector<std::uint8_t>(c.w * c.h, 7)));
    ASSERT_EQ(levels.size(), c.levels) << c.w << "x" << c.h;
    EXPECT_EQ(levels.size() > 1, engine::wants_mipmaps(c.w, c.h)) << "the renderer's rule";
    EXPECT_EQ(levels.size(), c.levels == 1 ? 1 : engine::full_chain_levels(c.w, c.h));
    for (std::size_t i = 1; i < levels.size(); ++i) EXPECT_EQ(levels[i].pixels, engine::half_size(levels[i - 1]).pixels);
  }
}

}  // namespace
