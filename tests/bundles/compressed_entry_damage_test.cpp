// Damaged compressed entries are refused where the damage is first found out: the whole bundle when
// its table cannot be right, the entry when it is looked up (its checksum, its frame's header) or
// unpacked (its frame's blocks). Each refusal is one log line naming the entry, and the bundle's
// other entry stays in use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zstd.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/byte_io.h"
#include "engine/bundles/bundle.h"
#include "engine/bundles/entry_stream.h"
#include "engine/core/log.h"
#include "tests/bundles/raw_bundle.h"
#include "tests/bundles/zstd_frame_layout.h"
#include "tools/bundle/entry_compression.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using bundle_test::Bytes;
using bundle_test::RawBundle;
using bundle_test::rejection;

// A page's dot file: numbers in columns, which compress well.
Bytes dot_file() {
  std::string text;
  for (int i = 0; i < 200; ++i) text += std::to_string(i) + "\t" + std::to_string(i * 37 % 512) + ".5\t" + std::to_string(i * 11 % 300) + "\n";
  return Bytes(text.begin(), text.end());
}

Bytes frame_without_its_size(const Bytes& raw) {
  ZSTD_CCtx* context = ZSTD_createCCtx();
  ZSTD_CCtx_setParameter(context, ZSTD_c_contentSizeFlag, 0);
  Bytes frame(ZSTD_compressBound(raw.size()));
  frame.resize(ZSTD_compress2(context, frame.data(), frame.size(), raw.data(), raw.size()));
  ZSTD_freeCCtx(context);
  return frame;
}

// The dot file compressed, then the music's two raw bytes.
RawBundle compressed_bundle() {
  const Bytes dots = dot_file();
  const Bytes frame = compress_entry(dots).value();
  RawBundle b;
  b.data = frame;
  b.data.insert(b.data.end(), {20, 21});
  b.entries = {bundle_test::raw_entry("dots", EntryKind::text, 0, std::uint32_t(frame.size())),
               bundle_test::raw_entry("music", EntryKind::sound, std::uint32_t(frame.size()), 2)};
  b.entries[0].codec = std::uint32_t(Codec::zstd);
  b.entries[0].unpacked_size = std::uint32_t(dots.size());
  return b;
}

// The size of the header of the zstd frame at `frame_at` in the data area.
std::size_t frame_header_size(const RawBundle& b, std::size_t frame_at = 0) { return bundle_test::zstd_frame_header_size(b.data.data() + frame_at); }
using bundle_test::block_type_bits;

// The dot file in three frames, each a third of it, then the music's two raw bytes: an entry kept in
// several frames, as the packer keeps a texture's levels.
std::vector<Bytes> dot_frames() {
  const Bytes dots = dot_file();
  const std::size_t cuts[] = {0, dots.size() / 3, dots.size() * 2 / 3, dots.size()};
  std::vector<Bytes> frames;
  for (std::size_t i = 0; i + 1 < std::size(cuts); ++i)
    frames.push_back(compress_frame(std::span<const std::uint8_t>(dots).subspan(cuts[i], cuts[i + 1] - cuts[i])));
  return frames;
}
RawBundle framed_bundle() {
  Bytes stored;
  for (const Bytes& frame : dot_frames()) stored.insert(stored.end(), frame.begin(), frame.end());
  RawBundle b = compressed_bundle();
  b.data = stored;
  b.data.insert(b.data.end(), {20, 21});
  b.entries[0].size = b.entries[1].at = std::uint32_t(stored.size());
  b.entries[0].codec = std::uint32_t(Codec::zstd_frames);
  return b;
}

// The dot file comes back from `raw`'s compressed entry whole, streamed and after a skip.
void expect_dot_file_back(const RawBundle& raw) {
  const auto bundle = Bundle::parse(raw.bytes());
  ASSERT_TRUE(bundle);
  const Bundle::Entry* dots = bundle->find("dots");
  ASSERT_NE(dots, nullptr);
  ASSERT_EQ(bundle->entries()[0].stored.stored[frame_header_size(compressed_bundle())] & block_type_bits, 4)
      << "the fixture's frame is one compressed block";
  EXPECT_LT(dots->stored.stored.size(), dot_file().size() / 2);
  const auto whole = unpack_entry(*dots);
  ASSERT_TRUE(whole);
  EXPECT_EQ(Bytes(whole->bytes().begin(), whole->bytes().end()), dot_file());
  // Read in pieces that straddle the stream's buffer, then one past the end.
  EntryStream stream(dots->stored);
  Bytes streamed(dot_file().size());
  for (std::size_t at = 0; at < streamed.size(); at += 333) ASSERT_TRUE(stream.take(streamed.data() + at, std::min<std::size_t>(333, streamed.size() - at)));
  EXPECT_EQ(streamed, dot_file());
  std::uint8_t past_end;
  EXPECT_FALSE(stream.take(&past_end, 1));
  stream.rewind();
  EXPECT_TRUE(stream.skip(1000));
  EXPECT_EQ(stream.u32(), load_u32le(dot_file().data() + 1000));
}

TEST(CompressedEntry, ComesBackWholeAndStreamed) {
  RawBundle older = compressed_bundle();
  older.version = 3;
  for (const RawBundle& raw : {compressed_bundle(), older}) {
    SCOPED_TRACE("version " + std::to_string(raw.version));
    expect_dot_file_back(raw);
  }
}

enum class Found { in_the_table, on_lookup, on_unpacking };
struct DamageCase {
  const char* label;
  std::function<void(RawBundle&)> damage;
  const char* entry;  // the entry damaged; the other one stays in use
  Found found;
  const char* reason;
};

// Damages `raw` as `c` says and finds the damage where and as it says, with one log line; the
// bundle's other entry is still read.
void expect_found_where_said(RawBundle raw, const DamageCase& c) {
  SCOPED_TRACE(c.label);
  c.damage(raw);
  const std::string other = std::string(c.entry) == "dots" ? "music" : "dots";
  if (c.found == Found::in_the_table) {
    EXPECT_THAT(rejection(raw.bytes()), HasSubstr(c.reason));
    return;
  }
  const auto bundle = Bundle::parse(raw.bytes());
  ASSERT_TRUE(bundle);
  set_log_quiet(true);
  clear_log();
  const Bundle::Entry* damaged = bundle->find(c.entry);
  std::optional<EntryBytes> unpacked;
  if (damaged) unpacked = unpack_entry(*damaged);
  const std::vector<std::string> lines = log_lines();
  set_log_quiet(false);
  EXPECT_EQ(damaged != nullptr, c.found == Found::on_unpacking);
  EXPECT_FALSE(unpacked);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(lines[0], HasSubstr(c.reason));
  if (damaged) {
    // Read a piece at a time, the damaged blocks are found too.
    EntryStream stream(damaged->stored);
    Bytes read(damaged->stored.unpacked_size);
    EXPECT_FALSE(stream.take(read.data(), read.size()));
    EXPECT_FALSE(stream.error().empty());
  }
  const Bundle::Entry* kept = bundle->find(other);
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(unpack_entry(*kept));
}

TEST(CompressedEntry, EachDamageIsRefusedWhereItIsFoundWithALogLine) {
  const DamageCase cases[] = {
      {"a bit flipped in the frame", [](RawBundle& b) { b.pin_checksums(); b.data[b.entries[0].size / 2] ^= 0x10; },
       "dots", Found::on_lookup, "bundle entry 'dots' is damaged (its bytes do not match their checksum); refused"},
      {"a reserved block type, checksummed anew", [](RawBundle& b) { b.data[frame_header_size(b)] |= block_type_bits; },
       "dots", Found::on_lookup, "bundle entry 'dots' is damaged (its zstd frame is damaged (zstd: "},
      {"its compressed block said to be raw, checksummed anew", [](RawBundle& b) { b.data[frame_header_size(b)] &= ~block_type_bits; },
       "dots", Found::on_unpacking, "bundle entry 'dots' cannot be unpacked (zstd: "},
      {"said to unpack to a byte more than its frame", [](RawBundle& b) { ++*b.entries[0].unpacked_size; },
       "dots", Found::on_lookup, "bundle entry 'dots' is damaged (its zstd frame unpacks to "},
      {"said to unpack to a byte less than its frame", [](RawBundle& b) { --*b.entries[0].unpacked_size; },
       "dots", Found::on_lookup, "bytes, the table says "},
      {"its frame cut short by a byte", [](RawBundle& b) { --b.entries[0].size; },
       "dots", Found::on_lookup, "bundle entry 'dots' is damaged (its zstd frame is cut short)"},
      {"its frame cut to the frame's header", [](RawBundle& b) { b.entries[0].size = std::uint32_t(frame_header_size(b)); },
       "dots", Found::on_lookup, "its zstd frame is cut short"},
      {"a byte after its frame", [](RawBundle& b) { ++b.entries[0].size; },
       "dots", Found::on_lookup, "its stored bytes go on after its zstd frame"},
      {"a frame that does not give its size",
       [](RawBundle& b) {
         const Bytes frame = frame_without_its_size(dot_file());
         b.data = frame;
         b.data.insert(b.data.end(), {20, 21});
         b.entries[0].size = b.entries[1].at = std::uint32_t(frame.size());
       },
       "dots", Found::on_lookup, "its zstd frame does not give its size"},
      {"raw bytes said to be a frame", [](RawBundle& b) { b.entries[1].codec = std::uint32_t(Codec::zstd); },
       "music", Found::on_lookup, "bundle entry 'music' is damaged (not a zstd frame)"},
      {"a decompression bomb: said to unpack to more than an entry may",
       [](RawBundle& b) { b.entries[0].unpacked_size = bundle_format::max_unpacked_size + 1; },
       "dots", Found::in_the_table, "entry 'dots': unpacks to 268435457 bytes, more than the 268435456 an entry may"},
  };
  for (const auto& c : cases) expect_found_where_said(compressed_bundle(), c);
}

TEST(CompressedEntry, SeveralFramesComeBackWholeStreamedAndSkipped) {
  const Bytes dots = dot_file();
  const std::size_t second = dots.size() / 3, third = dots.size() * 2 / 3;
  const auto bundle = Bundle::parse(framed_bundle().bytes());
  ASSERT_TRUE(bundle);
  const Bundle::Entry* entry = bundle->find("dots");
  ASSERT_NE(entry, nullptr);
  const auto whole = unpack_entry(*entry);
  ASSERT_TRUE(whole);
  EXPECT_EQ(Bytes(whole->bytes().begin(), whole->bytes().end()), dots);
  EntryStream stream(entry->stored);
  Bytes streamed(dots.size());
  for (std::size_t at = 0; at < streamed.size(); at += 333) ASSERT_TRUE(stream.take(streamed.data() + at, std::min<std::size_t>(333, streamed.size() - at)));
  EXPECT_EQ(streamed, dots);
  // Skips that end on a frame's boundary, just before one, inside the next frame, and over a whole
  // frame from inside the one before it; each after reading a few bytes first, or none.
  const struct { std::size_t read, skip; } cases[] = {
      {0, second}, {0, second - 1}, {0, second + 7}, {10, second - 10}, {10, third - 10 + 5}, {second + 3, third - second - 3},
      {0, dots.size() - 4}, {third, dots.size() - third - 4},
  };
  for (const auto& c : cases) {
    stream.rewind();
    Bytes first(c.read);
    ASSERT_TRUE(stream.take(first.data(), first.size()));
    ASSERT_TRUE(stream.skip(c.skip)) << c.read << " then " << c.skip;
    EXPECT_EQ(stream.remaining(), dots.size() - c.read - c.skip);
    EXPECT_EQ(stream.u32(), load_u32le(dots.data() + c.read + c.skip)) << c.read << " then " << c.skip;
  }
  stream.rewind();
  EXPECT_FALSE(stream.skip(dots.size() + 1)) << "past the end";
}

TEST(CompressedEntry, FramesPassedOverAreNotUnpacked) {
  // The second frame's compressed block said to be raw: its checksum matches, its blocks do not.
  RawBundle raw = framed_bundle();
  const std::size_t second_frame = dot_frames()[0].size();
  raw.data[second_frame + frame_header_size(raw, second_frame)] &= ~block_type_bits;
  const auto bundle = Bundle::parse(raw.bytes());
  ASSERT_TRUE(bundle);
  const Bundle::Entry* entry = bundle->find("dots");
  ASSERT_NE(entry, nullptr) << "found only when unpacked";
  const Bytes dots = dot_file();
  const std::size_t second = dots.size() / 3, third = dots.size() * 2 / 3;
  EntryStream stream(entry->stored);
  Bytes first(second);
  ASSERT_TRUE(stream.take(first.data(), first.size()));
  ASSERT_TRUE(stream.skip(third - second)) << "the damaged frame is passed over, never unpacked";
  EXPECT_EQ(stream.u32(), load_u32le(dots.data() + third));
  stream.rewind();
  Bytes all(dots.size());
  EXPECT_FALSE(stream.take(all.data(), all.size())) << "read, it is found damaged";
  EXPECT_THAT(stream.error(), HasSubstr("zstd: "));
}

TEST(CompressedEntry, EachDamageToSeveralFramesIsRefusedWhereItIsFound) {
  const DamageCase cases[] = {
      {"said to unpack to a byte more than its frames", [](RawBundle& b) { ++*b.entries[0].unpacked_size; },
       "dots", Found::on_lookup, "its zstd frames unpack to "},
      {"said to unpack to a byte less than its frames", [](RawBundle& b) { --*b.entries[0].unpacked_size; },
       "dots", Found::on_lookup, "its zstd frames unpack to more than "},
      {"its last frame cut short by a byte", [](RawBundle& b) { --b.entries[0].size; },
       "dots", Found::on_lookup, "its zstd frame is cut short"},
      {"a byte after its last frame", [](RawBundle& b) { ++b.entries[0].size; },
       "dots", Found::on_lookup, "bundle entry 'dots' is damaged (not a zstd frame)"},
      {"said to be one frame", [](RawBundle& b) { b.entries[0].codec = std::uint32_t(Codec::zstd); },
       "dots", Found::on_lookup, "its stored bytes go on after its zstd frame"},
      {"a frame among them that does not give its size",
       [](RawBundle& b) {
         const std::vector<Bytes> frames = dot_frames();
         const Bytes dots = dot_file();
         const Bytes middle = frame_without_its_size(Bytes(dots.begin() + std::ptrdiff_t(dots.size() / 3), dots.begin() + std::ptrdiff_t(dots.size() * 2 / 3)));
         b.data = frames[0];
         for (const Bytes* part : {&middle, &frames[2]}) b.data.insert(b.data.end(), part->begin(), part->end());
         b.entries[0].size = b.entries[1].at = std::uint32_t(b.data.size());
         b.data.insert(b.data.end(), {20, 21});
       },
       "dots", Found::on_lookup, "its zstd frame does not give its size"},
      {"a compressed block of its second frame said to be raw, checksummed anew",
       [](RawBundle& b) {
         const std::size_t second_frame = dot_frames()[0].size();
         b.data[second_frame + frame_header_size(b, second_frame)] &= ~block_type_bits;
       },
       "dots", Found::on_unpacking, "bundle entry 'dots' cannot be unpacked (zstd: "},
  };
  for (const auto& c : cases) expect_found_where_said(framed_bundle(), c);
}

}  // namespace
}  // namespace engine
