// Every way of shading in one frame, each batch drawn by its own program: a batch must come out as
// its own way makes it whatever came before it, and each program must follow the frame's matrix
// even when the frame before drew nothing with it.
#include <gtest/gtest.h>

#include "tests/host/gles/gl_fixture.h"

namespace {
using namespace engine;
using render_test::GlTest;
using render_test::near;
using render_test::Rgba;

TexturePtr single_channel(std::uint8_t value) {
  auto texture = render_test::texture_rgba(1, 1, {value});
  texture->data.format = PixelFormat::a8;
  return texture;
}

struct Column {
  const char* what;
  TexturePtr texture;
  SampleMode mode;
  Rgba vertex_colour;
  Rgba expected;
};

// Side by side across the screen, in drawing order.
std::vector<Column> columns() {
  return {
      {"untextured", nullptr, SampleMode::rgba, {255, 0, 0, 255}, {255, 0, 0, 255}},
      {"colour texture", render_test::texture_rgba(1, 1, {0, 255, 255, 255}), SampleMode::rgba, {255, 255, 0, 255},
       {0, 255, 0, 255}},
      {"coverage", single_channel(128), SampleMode::coverage, {255, 255, 0, 255}, {128, 128, 0, 255}},
      {"distance field, inside", single_channel(255), SampleMode::distance_field, {0, 0, 255, 255}, {0, 0, 255, 255}},
      {"distance field, outside", single_channel(0), SampleMode::distance_field, {0, 0, 255, 255}, {0, 0, 0, 255}},
      {"untextured after textures", nullptr, SampleMode::coverage, {255, 0, 255, 255}, {255, 0, 255, 255}},
      {"broken texture, as white", render_test::texture_rgba(4, 4, {1, 2, 3}), SampleMode::coverage,
       {0, 128, 0, 255}, {0, 128, 0, 255}},
      {"colour texture again", render_test::texture_rgba(1, 1, {255, 255, 255, 255}), SampleMode::rgba,
       {128, 128, 128, 255}, {128, 128, 128, 255}},
  };
}

// One batch per column, each a quad from the bottom of the screen to the top in clip space.
RenderFrame frame_of(const std::vector<Column>& columns, const Mat4& view_projection) {
  RenderFrame frame;
  frame.view_projection = view_projection;
  const float width = 2.0f / float(columns.size());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Column& c = columns[i];
    const float x0 = -1 + width * float(i), x1 = x0 + width;
    const auto base = std::uint32_t(frame.vertices.size());
    const auto r = std::uint8_t(c.vertex_colour.r), g = std::uint8_t(c.vertex_colour.g),
               b = std::uint8_t(c.vertex_colour.b), a = std::uint8_t(c.vertex_colour.a);
    frame.vertices.push_back({x0, -1, 0, 0, 0, r, g, b, a});
    frame.vertices.push_back({x1, -1, 0, 1, 0, r, g, b, a});
    frame.vertices.push_back({x1, 1, 0, 1, 1, r, g, b, a});
    frame.vertices.push_back({x0, 1, 0, 0, 1, r, g, b, a});
    frame.batches.push_back({c.texture, c.mode, std::uint32_t(frame.indices.size()), 6});
    for (std::uint32_t v : {0u, 1u, 2u, 0u, 2u, 3u}) frame.indices.push_back(base + v);
  }
  return frame;
}

Rgba pixel_of(const std::vector<std::uint8_t>& pixels, int x, int y) {
  const std::size_t i = (std::size_t(y) * GlTest::width + std::size_t(x)) * 4;
  return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
}

TEST_F(GlTest, EachBatchIsShadedItsOwnWayWhateverWasDrawnBeforeIt) {
  const std::vector<Column> all = columns();
  renderer_->draw(frame_of(all, {}), width, height);
  const auto pixels = renderer_->read_pixels(width, height);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const int x = int((float(i) + 0.5f) * float(width) / float(all.size()));
    EXPECT_TRUE(near(pixel_of(pixels, x, height / 2), all[i].expected)) << all[i].what;
  }
}

TEST_F(GlTest, EveryProgramFollowsANewMatrix) {
  const std::vector<Column> all = columns();
  // The first frame draws with the flat program alone; the next moves everything into the lower
  // half of the screen, where every program must put its batch.
  renderer_->draw(frame_of({all[0]}, {}), width, height);
  Mat4 lower_half;
  lower_half.at(1, 1) = 0.5f;
  lower_half.at(1, 3) = -0.5f;
  renderer_->draw(frame_of(all, lower_half), width, height);
  const auto pixels = renderer_->read_pixels(width, height);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const int x = int((float(i) + 0.5f) * float(width) / float(all.size()));
    EXPECT_TRUE(near(pixel_of(pixels, x, height / 4), all[i].expected)) << all[i].what << ", moved";
    EXPECT_TRUE(near(pixel_of(pixels, x, height * 3 / 4), {0, 0, 0, 255})) << all[i].what << ", left behind";
  }
}

}  // namespace
