// Texture files stored compressed, as bundle entries: read band by band while they are unpacked,
// they give exactly what the raw file gives, refuse what it refuses for the same reason, and a
// frame that would need more memory than a reader keeps is refused rather than allocated. Stored
// level by level, as the packer stores them, a level passed over is never unpacked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zstd.h>

#include <string>
#include <vector>

#include "engine/assets/texture_file.h"
#include "engine/bundles/zstd_frame.h"
#include "engine/render/mip_levels.h"
#include "tests/bundles/zstd_frame_layout.h"
#include "tools/bundle/entry_compression.h"
#include "tools/bundle/texture_compression.h"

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

// A flat-coloured picture with a noisy corner: its big levels pack smaller as runs, its small ones raw.
TextureData flat_with_noise(std::uint32_t side) {
  TextureData t = banded(side, side);
  for (std::uint32_t y = 0; y < side; ++y)
    for (std::uint32_t x = side / 8; x < side; ++x)
      for (std::size_t k = 0; k < 4; ++k) t.pixels[(std::size_t(y) * side + x) * 4 + k] = std::uint8_t(y < side / 2 ? 200 + k : 10 + k);
  return t;
}

PackedBytes level_by_level(const CompressedTexture& packed) { return {Codec::zstd_frames, packed.frames, packed.file.size()}; }

TEST(CompressedTexture, StoredLevelByLevelReadsAsThePictureItWasPackedFrom) {
  const auto chain = chain_of(flat_with_noise(256));
  const auto packed = compress_texture(encode_texture(chain));
  ASSERT_TRUE(packed);
  EXPECT_FALSE(zstd_frame::problem(packed->frames, packed->file.size(), Codec::zstd_frames)) << "frames that fill the stored bytes";
  std::vector<Bytes> pixels;
  for (const auto& level : chain) pixels.push_back(level.pixels);
  for (std::uint32_t band : {1u, 7u, 256u}) EXPECT_EQ(read_levels(level_by_level(*packed), band), pixels) << "band " << band;
  EXPECT_EQ(read_levels(PackedBytes::raw(packed->file), 256), pixels) << "the re-encoded file, raw";
  const auto whole = decode_texture(level_by_level(*packed));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->pixels, pixels[0]);
  // From every level on, after passing over the ones before it.
  for (std::uint32_t first = 1; first < chain.size(); ++first) {
    auto reader = TextureReader::stream(level_by_level(*packed));
    ASSERT_TRUE(reader);
    for (std::uint32_t l = 0; l < first; ++l) ASSERT_TRUE(reader->skip_level()) << "level " << l;
    Bytes level(pixels[first].size());
    ASSERT_TRUE(reader->read_rows(level.data(), reader->level_height()));
    EXPECT_EQ(level, pixels[first]) << "level " << first;
  }
  // A picture of one level too; a file that is not a texture is not stored level by level.
  const auto single = compress_texture(encode_texture(chain[0]));
  ASSERT_TRUE(single);
  const auto single_whole = decode_texture(level_by_level(*single));
  ASSERT_TRUE(single_whole);
  EXPECT_EQ(single_whole->pixels, pixels[0]);
  EXPECT_FALSE(compress_texture(Bytes{1, 2, 3}));
}

TEST(CompressedTexture, ALevelPassedOverIsNeverUnpacked) {
  const auto chain = chain_of(flat_with_noise(256));
  const auto packed = compress_texture(encode_texture(chain));
  ASSERT_TRUE(packed);
  // The first block of level 0's pixels (the second frame, after the file's header) garbled inside,
  // its headers kept: found only when that block is unpacked.
  Bytes frames = packed->frames;
  using namespace bundle_test;
  const std::size_t pixels_frame = ZSTD_findFrameCompressedSize(frames.data(), frames.size());
  ASSERT_FALSE(ZSTD_isError(pixels_frame));
  const std::size_t block = pixels_frame + zstd_frame_header_size(frames.data() + pixels_frame);
  const std::uint32_t header = block_header(frames.data() + block);
  constexpr std::size_t kept = 16, garbled = 32;
  ASSERT_EQ(block_type(header), compressed_block);
  ASSERT_GT(block_size(header), kept + garbled);
  for (std::size_t i = block + block_header_size + kept; i < block + block_header_size + kept + garbled; ++i) frames[i] ^= 0x5a;
  const PackedBytes damaged{Codec::zstd_frames, frames, packed->file.size()};
  auto reader = TextureReader::stream(damaged);
  ASSERT_TRUE(reader) << "the header lies before the damage";
  ASSERT_TRUE(reader->skip_level()) << reader->error();
  Bytes level(chain[1].pixels.size());
  EXPECT_TRUE(reader->read_rows(level.data(), reader->level_height()));
  EXPECT_EQ(level, chain[1].pixels);
  // Read, level 0 proves damaged (or at least not the picture).
  auto again = TextureReader::stream(damaged);
  ASSERT_TRUE(again);
  Bytes level0(chain[0].pixels.size());
  EXPECT_FALSE(again->read_rows(level0.data(), again->level_height()) && level0 == chain[0].pixels);
}

}  // namespace
}  // namespace engine
