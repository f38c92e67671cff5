// Which part of a picture's chain the GPU holds for what a frame samples: a small part of a big
// picture alone, aligned so each level held is exactly the picture's own, else the whole chain.
#include <gtest/gtest.h>

#include "engine/render/texture_window.h"

namespace {
using engine::TextureWindow;
using engine::UvFootprint;

// A footprint reading [u0, u1] x [v0, v1] of a picture where a pixel covers `texels` texels of level 0.
UvFootprint reading(float u0, float v0, float u1, float v1, float texels, std::uint32_t side, float coarsest = 0) {
  const float area = texels / (float(side) * float(side));
  return {area, coarsest > 0 ? coarsest / (float(side) * float(side)) : area, u0, v0, u1, v1};
}

TEST(TextureWindow, HoldsTheAlignedPartReadWithAMarginOrElseTheWholeChain) {
  struct Case {
    const char* what;
    UvFootprint footprint;
    std::uint32_t side;
    TextureWindow expected;
  };
  const Case cases[] = {
      // A cell of a 3072 sheet of 4 x 4 frames, shown at its size: levels 0 and 1, texels of level 1 as steps.
      {"a frame of a sheet", reading(0.25f, 0.5f, 0.5f, 0.75f, 1, 3072), 3072, {0, 2, 766, 1534, 1538, 2306, false}},
      // Drawn at half its size, the same part of level 1.
      {"smaller", reading(0.25f, 0.5f, 0.5f, 0.75f, 4, 3072), 3072, {1, 2, 382, 766, 770, 1154, false}},
      // Read from levels 0 to 3 across it: aligned to 8 texels, with 8 texels more on every side.
      {"several levels", reading(0.25f, 0.5f, 0.5f, 0.75f, 1, 3072, 64), 3072, {0, 4, 760, 1528, 1544, 2312, false}},
      {"at the edge", reading(0, 0, 0.2f, 0.2f, 1, 3072), 3072, {0, 2, 0, 0, 618, 618, false}},
      {"most of it", reading(0, 0, 0.9f, 0.6f, 1, 3072), 3072, {0, 12, 0, 0, 3072, 3072, true}},
      {"a small picture", reading(0.25f, 0.5f, 0.5f, 0.75f, 1, 256), 256, {0, 9, 0, 0, 256, 256, true}},
      {"nothing read", UvFootprint{}, 3072, {11, 1, 0, 0, 1, 1, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TextureWindow w = engine::window_for(c.footprint, c.side, c.side, engine::full_chain_levels(c.side, c.side));
    EXPECT_EQ(w.whole, c.expected.whole);
    EXPECT_EQ(w.first_level, c.expected.first_level);
    EXPECT_EQ(w.levels, c.expected.levels);
    EXPECT_EQ(w.x0, c.expected.x0);
    EXPECT_EQ(w.y0, c.expected.y0);
    EXPECT_EQ(w.x1, c.expected.x1);
    EXPECT_EQ(w.y1, c.expected.y1);
  }
}

TEST(TextureWindow, ServesAnotherPartOnlyWhenItHoldsItAndMapsCoordinatesIntoItself) {
  const TextureWindow held{0, 2, 766, 1534, 1538, 2306, false};
  EXPECT_TRUE(held.holds({0, 2, 800, 1600, 1500, 2300, false}));
  EXPECT_TRUE(held.holds({1, 1, 383, 767, 769, 1153, false})) << "the same part of the next level";
  EXPECT_FALSE(held.holds({0, 2, 1534, 1534, 2306, 2306, false})) << "the next frame of the sheet";
  EXPECT_FALSE(held.holds({0, 3, 800, 1600, 1500, 2300, false})) << "a coarser level than it has";
  EXPECT_FALSE(held.holds(engine::whole_chain_from(0, 3072, 3072, 12)));
  EXPECT_TRUE(engine::whole_chain_from(2, 3072, 3072, 12).holds(held)) << "finer levels of a whole chain come as before";

  const auto t = held.uv_transform(3072, 3072);
  EXPECT_NEAR(766.0f / 3072 * t[0] + t[2], 0, 1e-6);
  EXPECT_NEAR(1538.0f / 3072 * t[0] + t[2], 1, 1e-6);
  EXPECT_NEAR(2306.0f / 3072 * t[1] + t[3], 1, 1e-6);
  EXPECT_EQ(engine::whole_chain_from(0, 8, 8, 4).uv_transform(8, 8), (std::array<float, 4>{1, 1, 0, 0}));
}

}  // namespace
