// A kept picture encoded as it is made: held as runs while it is drawn, then filtered and deflated
// a row at a time into the very bytes the whole-picture encoder gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "engine/host/gles/pixel_runs.h"
#include "engine/host/gles/png_deflate.h"
#include "engine/host/gles/png_file.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

namespace gles = engine::gles;
using Bytes = std::vector<std::uint8_t>;
using Value = std::uint8_t (*)(int x, int y, int channel);

struct Picture {
  const char* what;
  int width, height;
  Value value;
};

// Flat areas, soft edges, gradients and noise; the stripes make a stream longer than the
// deflater's window several times over, so what it lets go of is tested too.
const Picture pictures[] = {
    {"one pixel", 1, 1, [](int, int, int c) { return std::uint8_t(40 * c + 7); }},
    {"one row", 300, 1, [](int x, int, int c) { return std::uint8_t(x / 10 + c); }},
    {"flat", 5, 4, [](int, int, int) { return std::uint8_t(200); }},
    {"diagonal", 23, 31, [](int x, int y, int c) { return std::uint8_t((x + y) * 9 + c); }},
    {"stripes and edges", 700, 300,
     [](int x, int y, int c) { return c == 3 ? std::uint8_t(255) : std::uint8_t(((x / 37 + y / 23) % 5) * 50 + (x % 37 == 0 ? 17 : 0)); }},
    {"noise (stored, not deflated)", 29, 17,
     [](int x, int y, int c) { return std::uint8_t((x * 73856093) ^ (y * 19349663) ^ (c * 83492791)); }},
};

Bytes row_of(const Picture& p, int y) {
  Bytes row(std::size_t(p.width) * 4);
  for (int x = 0; x < p.width; ++x)
    for (int c = 0; c < 4; ++c) row[std::size_t(x) * 4 + std::size_t(c)] = p.value(x, y, c);
  return row;
}

TEST(PngStream, GivesTheWholePictureEncodersBytes) {
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.what);
    gles::PngRows whole(p.width, p.height);
    for (int y = 0; y < p.height; ++y) {
      const Bytes row = row_of(p, y);
      std::copy(row.begin(), row.end(), whole.row(y));
    }
    const Bytes expected = whole.encode();
    const Bytes streamed = gles::png_of_rows(p.width, p.height, [&](int y, std::uint8_t* rgba) {
      const Bytes row = row_of(p, y);
      std::copy(row.begin(), row.end(), rgba);
    });
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(streamed, expected);
  }
  EXPECT_TRUE(gles::png_of_rows(0, 3, [](int, std::uint8_t*) {}).empty()) << "no picture, no file";
}

// Whatever pieces the stream comes in, the deflater's bytes are the encoder's for the whole of it;
// a stream that does not deflate is left to the encoder, which stores it.
TEST(PngStream, DeflatesInPiecesToTheEncodersZlibBytes) {
  std::mt19937 random(7);
  const struct {
    const char* what;
    std::size_t size;
    std::uint8_t (*byte)(std::size_t i, std::mt19937& random);
  } streams[] = {
      {"four bytes", 4, [](std::size_t i, std::mt19937&) { return std::uint8_t(i); }},
      {"one value", 100000, [](std::size_t, std::mt19937&) { return std::uint8_t(9); }},
      {"short repeats", 250000, [](std::size_t i, std::mt19937&) { return std::uint8_t((i / 97) % 7); }},
      {"sparse noise", 400000, [](std::size_t, std::mt19937& r) { return std::uint8_t(r() % 50 == 0 ? r() : 5); }},
      {"noise", 50000, [](std::size_t, std::mt19937& r) { return std::uint8_t(r()); }},
  };
  for (const auto& s : streams) {
    Bytes data(s.size);
    for (std::size_t i = 0; i < s.size; ++i) data[i] = s.byte(i, random);
    int size = 0;
    unsigned char* whole = stbi_zlib_compress(data.data(), int(data.size()), &size, stbi_write_png_compression_level);
    const Bytes expected(whole, whole + size);
    std::free(whole);
    const bool stored = (expected[2] & 0b110) == 0;  // the first block's type: stored, not fixed codes
    for (const std::size_t piece : {std::size_t(1), std::size_t(8193), std::size_t(65536), s.size}) {
      SCOPED_TRACE(std::string(s.what) + " in pieces of " + std::to_string(piece));
      gles::PngDeflate deflate(data.size());
      for (std::size_t at = 0; at < data.size(); at += piece) deflate.add(data.data() + at, std::min(piece, data.size() - at));
      const auto zlib = deflate.finish();
      if (stored) {
        EXPECT_FALSE(zlib);
      } else {
        ASSERT_TRUE(zlib);
        EXPECT_EQ(*zlib, expected);
      }
    }
  }
}

TEST(PixelRunsTest, GivesBackEveryRowAsAddedAndHoldsFlatRowsSmall) {
  const struct {
    const char* what;
    int width;
    Value value;
    bool smaller;  // than the pixels themselves
  } cases[] = {
      {"one pixel", 1, [](int, int, int c) { return std::uint8_t(c); }, false},
      {"flat", 640, [](int, int y, int c) { return std::uint8_t(y + c); }, true},
      {"two colours", 640, [](int x, int, int c) { return std::uint8_t(x < 300 ? c : 255); }, true},
      {"every pixel new", 640, [](int x, int y, int c) { return std::uint8_t(x + y + c); }, false},
      {"runs of two", 640, [](int x, int, int c) { return std::uint8_t(x / 2 + c); }, false},
  };
  constexpr int rows = 5;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Picture p{c.what, c.width, rows, c.value};
    gles::PixelRuns runs(c.width);
    for (int y = 0; y < rows; ++y) runs.add_row(row_of(p, y).data());
    ASSERT_EQ(runs.rows(), std::size_t(rows));
    for (int y = rows - 1; y >= 0; --y) {  // in any order
      Bytes back(std::size_t(c.width) * 4);
      runs.row(std::size_t(y), back.data());
      EXPECT_EQ(back, row_of(p, y)) << "row " << y;
    }
    EXPECT_EQ(runs.bytes() < std::size_t(c.width) * 4 * rows, c.smaller);
  }
}

}  // namespace
