// Mesh and texture files: round trips, and damaged input rejected without reading out of bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/mesh_file.h"
#include "engine/assets/texture_file.h"

namespace {

engine::MeshData quad() {
  engine::MeshData m;
  m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  m.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  m.colors = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 9}};
  m.indices = {0, 3, 1, 0, 2, 3};
  return m;
}

TEST(MeshFile, RoundTrip) {
  const auto bytes = engine::encode_mesh(quad());
  const auto back = engine::decode_mesh(bytes.data(), bytes.size());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->indices, quad().indices);
  EXPECT_EQ(back->positions[3].y, 1);
  EXPECT_EQ(back->colors[3].a, 9);
}

TEST(MeshFile, EveryTruncationIsRejected) {
  const auto bytes = engine::encode_mesh(quad());
  for (std::size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(engine::decode_mesh(bytes.data(), n)) << n;
}

TEST(MeshFile, DamagedFieldsAreRejected) {
  struct Case { const char* why; std::size_t offset; std::uint8_t value; } cases[] = {
      {"magic", 0, 'X'}, {"version", 4, 9}, {"huge vertex count", 11, 0x7f}, {"index count not x3", 12, 5},
      {"unknown flags", 16, 6}, {"index out of range", 0, 0}};
  for (const auto& c : cases) {
    auto bytes = engine::encode_mesh(quad());
    if (std::string(c.why) == "index out of range") bytes[bytes.size() - 4] = 200;
    else bytes[c.offset] = c.value;
    std::string error;
    EXPECT_FALSE(engine::decode_mesh(bytes.data(), bytes.size(), &error)) << c.why;
    EXPECT_FALSE(error.empty()) << c.why;
  }
}

TEST(MeshFile, NonFinitePositionsAreRejected) {
  auto m = quad();
  m.positions[1].x = std::nanf("");
  const auto bytes = engine::encode_mesh(m);
  EXPECT_FALSE(engine::decode_mesh(bytes.data(), bytes.size()));
}

TEST(TextureFile, RoundTripAndDamage) {
  engine::TextureData t;
  t.width = 3;
  t.height = 2;
  t.format = engine::PixelFormat::a8;
  t.pixels = {1, 2, 3, 4, 5, 6};
  auto bytes = engine::encode_texture(t);
  auto back = engine::decode_texture(bytes.data(), bytes.size());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->pixels, t.pixels);
  for (std::size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(engine::decode_texture(bytes.data(), n));
  bytes[16] = 7;  // unknown format
  EXPECT_FALSE(engine::decode_texture(bytes.data(), bytes.size()));
  t.width = engine::max_texture_side + 1;
  t.pixels.clear();
  bytes = engine::encode_texture(t);
  EXPECT_FALSE(engine::decode_texture(bytes.data(), bytes.size()));
}

}  // namespace
