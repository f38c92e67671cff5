// Texture files stored compressed, as bundle entries: read band by band while they are unpacked,
// they give exactly what the raw file gives, refuse what it refuses for the same reason, and a
// frame that would need more memory than a reader keeps is refused rather than allocated.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zstd.h>

#include <string>
#include <vector>

#include "engine/assets/texture_file.h"
#include "engine/render/mip_levels.h"
#include "tools/bundle/entry_compression.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

// Flat bands with a stretch of noise in each row: runs and literal stretches both, and more bytes
// than the stream's buffer holds, so reads straddle its refills.
TextureData banded(std::uint32_t w, std::uint32_t h) {
  TextureData t{w, h, PixelFormat::rgba8, {}};
  t.pixels.resize(std::size_t(w) * h * 4);
  for (std::uint32_t y = 0; y < h; ++y)
    for (std::uint32_t x = 0; x < w; ++x)
      for (std::size_t k = 0; k < 4; ++k)
        t.pixels[(std::size_t(y) * w + x) * 4 + k] = x < w / 3 ? std::uint8_t(x * 37 + y * 11 + k * 5) : std::uint8_t(y / 16 * 40 + k);
  return t;
}

std::vector<TextureData> chain_of(TextureData level0) {
  std::vector<TextureData> levels{std::move(level0)};
  while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(half_size(levels.back()));
  return levels;
}

PackedBytes compressed(const Bytes& raw, const Bytes& frame) { return {Codec::zstd, frame, raw.size()}; }

// Every level, read `band` rows at a time; empty when the file does not open.
std::vector<Bytes> read_levels(const PackedBytes& file, std::uint32_t band) {
  auto reader = TextureReader::open(file);
  if (!reader) return {};
  std::vector<Bytes> levels;
  while (reader->level() < reader->levels()) {
    const std::uint32_t w = reader->level_width(), h = reader->level_height();
    Bytes level(std::size_t(w) * h * 4);
    for (std::uint32_t y = 0; y < h; y += band) EXPECT_TRUE(reader->read_rows(level.data() + std::size_t(y) * w * 4, std::min(band, h - y)));
    levels.push_back(std::move(level));
  }
  return levels;
}

TEST(CompressedTexture, ReadsBandByBandAsTheRawFileDoes) {
  const Bytes raw = encode_texture(chain_of(banded(300, 200)));
  const Bytes frame = compress_entry(raw).value();
  ASSERT_LT(frame.size(), raw.size() / 2);
  const auto expected = read_levels(PackedBytes::raw(raw), 200);
  ASSERT_FALSE(expected.empty());
  for (std::uint32_t band : {1u, 7u, 64u, 200u}) EXPECT_EQ(read_levels(compressed(raw, frame), band), expected) << "band " << band;
  const auto whole = decode_texture(compressed(raw, frame));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->pixels, expected[0]);
}

TEST(CompressedTexture, RefusesWhatTheRawFileRefusesForTheSameReason) {
  Bytes cut = encode_texture(chain_of(banded(64, 64)));
  cut.resize(cut.size() - 3);
  Bytes padded = encode_texture(chain_of(banded(64, 64)));
  padded.push_back(0);
  for (const Bytes& raw : {cut, padded}) {
    std::string raw_error, packed_error;
    EXPECT_FALSE(TextureReader::open(PackedBytes::raw(raw), &raw_error));
    const Bytes frame = compress_entry(raw).value();
    EXPECT_FALSE(TextureReader::open(compressed(raw, frame), &packed_error));
    EXPECT_EQ(packed_error, raw_error);
  }
}

TEST(CompressedTexture, AFrameWantingABiggerWindowThanReadersKeepIsRefused) {
  // A picture bigger than the window a reader allows, compressed with a window that holds all of it.
  const Bytes raw = encode_texture(banded(2048, 1024));
  ASSERT_GT(raw.size(), std::size_t(1) << bundle_format::max_zstd_window_log);
  ZSTD_CCtx* context = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(context, ZSTD_c_windowLog, bundle_format::max_zstd_window_log + 2);
  Bytes frame(ZSTD_compressBound(raw.size()));
  frame.resize(ZSTD_compress2(context, frame.data(), frame.size(), raw.data(), raw.size()));
  ZSTD_freeCCtx(context);
  std::string error;
  EXPECT_FALSE(TextureReader::open(compressed(raw, frame), &error));
  EXPECT_THAT(error, HasSubstr("zstd: "));
}

}  // namespace
}  // namespace engine
