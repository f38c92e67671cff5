// Mesh and texture files: round trips, and damaged input rejected without reading out of bounds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/mesh_file.h"
#include "engine/assets/texture_file.h"

namespace {

// Encodes small known meshes and pictures, decodes the bytes again, whole, cut short or damaged,
// and expects either the same data back or a refusal. The damage is mostly done at fixed byte
// offsets, so these tests follow the file layout and must change with it. The mesh tests share
// this square of four vertices and two triangles, whose highest valid index is 3.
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
  // Each case overwrites one byte of a sound file. Counts are stored low byte first: 0x7f at
  // offset 11, the top byte of the vertex count, turns 4 into 0x7f000004, and 5 at offset 12 turns
  // six indices into five, which is no whole number of triangles.
  struct Case { const char* why; std::size_t offset; std::uint8_t value; } cases[] = {
      {"magic", 0, 'X'}, {"version", 4, 9}, {"huge vertex count", 11, 0x7f}, {"index count not x3", 12, 5},
      {"unknown flags", 16, 6}, {"index out of range", 0, 0}};
  for (const auto& c : cases) {
    auto bytes = engine::encode_mesh(quad());
    // The place depends on the file's length, so the table's offset is not used: 200 lands among
    // the indices at the end, far past the last vertex, 3.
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
  // Byte 16 gets a known format again, so that the bad encoding in byte 24 is met on its own.
  bytes[16] = 2;
  bytes[24] = 5;  // unknown encoding
  EXPECT_FALSE(engine::decode_texture(bytes.data(), bytes.size()));
  t.width = engine::max_texture_side + 1;
  t.pixels.clear();
  bytes = engine::encode_texture(t);
  EXPECT_FALSE(engine::decode_texture(bytes.data(), bytes.size()));
}

TEST(TextureFile, RunsRoundTripEveryShapeOfData) {
  // Each picture is 8 by 8. The third splits into 10 zeros, the literals 5 and 6, 28 zeros, 255
  // and 23 zeros. In the last, the first pixel differs from the other 63 in its fourth byte alone,
  // so a run has to compare whole pixels.
  struct Case { const char* what; engine::PixelFormat format; std::vector<std::uint8_t> pixels; } cases[] = {
      {"all one value", engine::PixelFormat::a8, std::vector<std::uint8_t>(64, 0)},
      {"no repeats", engine::PixelFormat::a8, [] { std::vector<std::uint8_t> v(64); for (int i = 0; i < 64; ++i) v[std::size_t(i)] = std::uint8_t(i); return v; }()},
      {"runs between literals", engine::PixelFormat::a8, [] { std::vector<std::uint8_t> v(64, 0); v[10] = 5; v[11] = 6; v[40] = 255; return v; }()},
      {"rgba runs", engine::PixelFormat::rgba8, [] { std::vector<std::uint8_t> v(64 * 4, 9); v[3] = 1; return v; }()},
  };
  for (const auto& c : cases) {
    engine::TextureData t;
    t.width = 8;
    t.height = 8;
    t.format = c.format;
    t.pixels = c.pixels;
    const auto bytes = engine::encode_texture(t);
    const auto back = engine::decode_texture(bytes.data(), bytes.size());
    ASSERT_TRUE(back) << c.what;
    EXPECT_EQ(back->pixels, t.pixels) << c.what;
    for (std::size_t n = 0; n < bytes.size(); ++n) EXPECT_FALSE(engine::decode_texture(bytes.data(), n)) << c.what << " " << n;
  }
}

TEST(TextureFile, RunsLongerThanThePictureAreRejected) {
  engine::TextureData t;
  t.width = t.height = 4;
  t.format = engine::PixelFormat::a8;
  t.pixels.assign(16, 0);
  auto bytes = engine::encode_texture(t);
  // Byte 28 holds the run's length only in this encoding, so this must hold before that byte is
  // changed.
  ASSERT_EQ(bytes[24], 1) << "a blank picture is stored as runs";
  bytes[28] = 17;  // the one run now covers 17 of 16 pixels
  EXPECT_FALSE(engine::decode_texture(bytes.data(), bytes.size()));
}

}  // namespace
