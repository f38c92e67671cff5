// The finest chain level a frame samples: pictures drawn at their size need level 0, smaller ones
// a coarser level, and a level is never judged coarser than the one the sampler reads.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/finest_level.h"

namespace {

constexpr int screen_w = 1280, screen_h = 720;

// Clip space is the world with w = z: a plane at z = 1 is drawn as it is, one behind the eye is not.
engine::RenderFrame frame_with_w_from_z() {
  engine::RenderFrame f;
  f.view_projection.at(3, 2) = 1;
  f.view_projection.at(3, 3) = 0;
  return f;
}

// A quad `w` x `h` pixels with its lower left corner at pixel (x, y), showing the whole picture.
engine::DrawBatch add_quad(engine::RenderFrame& f, float x, float y, float w, float h, float z = 1) {
  auto clip_x = [](float px) { return px / screen_w * 2 - 1; };
  auto clip_y = [](float py) { return py / screen_h * 2 - 1; };
  const auto first = std::uint32_t(f.vertices.size());
  const float xs[] = {clip_x(x), clip_x(x + w)}, ys[] = {clip_y(y), clip_y(y + h)};
  for (int corner = 0; corner < 4; ++corner) {
    const int i = corner & 1, j = corner >> 1;
    f.vertices.push_back({xs[i] * z, ys[j] * z, z, float(i), float(j), 255, 255, 255, 255});
  }
  engine::DrawBatch b;
  b.first_index = std::uint32_t(f.indices.size());
  for (std::uint32_t k : {0u, 1u, 2u, 1u, 3u, 2u}) f.indices.push_back(first + k);
  b.index_count = 6;
  f.batches.push_back(b);
  return b;
}

std::uint32_t finest_for_quad(float w, float h, std::uint32_t tex_w, std::uint32_t tex_h) {
  auto f = frame_with_w_from_z();
  const auto batch = add_quad(f, 10, 10, w, h);
  const std::uint32_t levels = engine::full_chain_levels(tex_w, tex_h);
  return engine::finest_level_sampled(engine::smallest_uv_area_per_pixel(f, batch, screen_w, screen_h), tex_w, tex_h,
                                      levels);
}

// Drawn at two thirds of its size, a picture is read from level 1 by the sampler, and its level 0
// need not be on the GPU; just below the halfway point between the two, it is kept for the
// sampler's rounding.
TEST(FinestLevel, FollowsTheSizeOnScreen) {
  struct Case {
    float pixels;
    std::uint32_t level;
  } cases[] = {{1024, 0}, {512, 0}, {400, 0}, {360, 0}, {345, 1}, {256, 1}, {200, 1}, {128, 2}, {64, 3}, {1, 9}};
  for (const auto& c : cases) EXPECT_EQ(finest_for_quad(c.pixels, c.pixels, 512, 512), c.level) << c.pixels << " pixels";
}

TEST(FinestLevel, NeverCoarserThanTheNearestLevelTheSamplerReads) {
  // The sampler's level of detail follows the longer side of a pixel's footprint.
  for (const auto& [tex_w, tex_h] : {std::pair{512u, 512u}, std::pair{1536u, 864u}, std::pair{256u, 1024u}})
    for (float w = 8; w < 2000; w *= 1.07f)
      for (float squash : {1.0f, 0.6f, 1.7f}) {
        const float h = w * squash;
        const double lod = std::log2(std::max(tex_w / w, tex_h / h));
        const std::uint32_t nearest = lod <= 0.5 ? 0 : std::uint32_t(std::ceil(lod + 0.5) - 1);
        EXPECT_LE(finest_for_quad(w, h, tex_w, tex_h), nearest) << tex_w << "x" << tex_h << " at " << w << "x" << h;
      }
}

TEST(FinestLevel, BatchesOffTheScreenOrBehindTheEye) {
  auto f = frame_with_w_from_z();
  const auto left = add_quad(f, -500, 100, 300, 300);
  const auto above = add_quad(f, 100, 900, 300, 300);
  EXPECT_EQ(engine::smallest_uv_area_per_pixel(f, left, screen_w, screen_h), engine::nothing_on_screen);
  EXPECT_EQ(engine::smallest_uv_area_per_pixel(f, above, screen_w, screen_h), engine::nothing_on_screen);
  EXPECT_EQ(engine::finest_level_sampled(engine::nothing_on_screen, 512, 512, 10), 9u) << "the smallest level does";
  const auto behind = add_quad(f, 100, 100, 30, 30, -1);
  EXPECT_EQ(engine::smallest_uv_area_per_pixel(f, behind, screen_w, screen_h), 0.0f);
  EXPECT_EQ(engine::finest_level_sampled(0, 512, 512, 10), 0u);
}

TEST(FinestLevel, TheFinestTriangleOfABatchDecides) {
  auto f = frame_with_w_from_z();
  add_quad(f, 10, 10, 64, 64);
  add_quad(f, 300, 10, 512, 512);
  engine::DrawBatch both = f.batches[0];
  both.index_count = 12;
  EXPECT_EQ(engine::finest_level_sampled(engine::smallest_uv_area_per_pixel(f, both, screen_w, screen_h), 512, 512, 10), 0u);
}

}  // namespace
