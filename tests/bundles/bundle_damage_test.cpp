// Damaged and foreign bundles are refused with a reason, never half-read. The inputs are written
// field by field, as the format's documentation lays them out, independently of the packer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/bundle.h"
#include "engine/bundles/crc32c.h"
#include "engine/core/log.h"
#include "engine/core/reflected_crc.h"
#include "tests/bundles/raw_bundle.h"
#include "tools/bundle/bundle_writer.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using bundle_test::Bytes;
using bundle_test::RawBundle;
using bundle_test::RawEntry;
using bundle_test::valid_bundle;

using bundle_test::rejection;

// Ties the hand-written fixture to the packer, so the damage tests below start from a bundle that
// is really accepted. Music is handed over first although the fixture holds fon first, so the
// packer's ordering by name is checked too.
TEST(BundleDamage, TheValidFixtureIsWhatThePackerWrites) {
  const auto packed = encode_bundle({{"music", EntryKind::sound, {20, 21}}, {"fon", EntryKind::texture, {10, 11, 12}}});
  EXPECT_EQ(*packed, valid_bundle().bytes());
  EXPECT_EQ(rejection(valid_bundle().bytes()), "accepted");
}

// Each case spoils a fresh copy of the valid bundle, so the refusal can be put down to that
// change. The reason is matched as a substring, which lets some cases give only its telling part.
TEST(BundleDamage, EachDamageIsRefusedWithItsReason) {
  using Damage = std::function<void(RawBundle&)>;
  // The numbers follow from the fixture: 85 bytes in all, with data from 80 to 85, entry 0 (fon)
  // holding 3 bytes at 80 and entry 1 (music) 2 bytes at 83. Music grown to 3 bytes would end at
  // 86, one too far. The wrap-around case adds 0x20 to 0xFFFFFFF0, which in 32 bits comes to a
  // harmless-looking 0x10, so the reader must not trust a 32-bit sum.
  const struct {
    const char* label;
    Damage damage;
    const char* reason;
  } cases[] = {
      {"wrong magic", [](RawBundle& b) { b.magic = "DBNX"; }, "not a bundle (wrong magic)"},
      {"a texture file", [](RawBundle& b) { b.magic = "DTEX"; }, "not a bundle (wrong magic)"},
      {"version 0", [](RawBundle& b) { b.version = 0; }, "unsupported version 0"},
      {"a newer version", [](RawBundle& b) { b.version = 5; }, "unsupported version 5 (this reader knows 1 to 4)"},
      {"size field too small", [](RawBundle& b) { b.total_size = 84; }, "header says 84 bytes but there are 85"},
      {"size field too large", [](RawBundle& b) { b.total_size = 0xFFFFFFFF; }, "truncated or padded"},
      {"huge entry count", [](RawBundle& b) { b.count = 0xFFFFFFFF; }, "too many entries (4294967295, at most 4096)"},
      {"one entry over the cap", [](RawBundle& b) { b.count = 4097; }, "too many entries"},
      {"more entries than the table holds", [](RawBundle& b) { b.count = 3; }, "entry table runs past the end"},
      {"name size past the end", [](RawBundle& b) { b.entries[1].name_size = 0xFFFFFFF0; }, "entry table runs past the end"},
      {"name size cuts into the next record", [](RawBundle& b) { b.entries[1].name_size = 40; }, "entry table runs past the end"},
      {"empty name", [](RawBundle& b) { b.entries[0].name = ""; }, "entry 0: empty name"},
      {"name too long", [](RawBundle& b) { b.entries[1].name = std::string(1025, 'm'); }, "entry 1: name of 1025 bytes (at most 1024)"},
      {"NUL in a name", [](RawBundle& b) { b.entries[0].name = std::string("f\0n", 3); }, "entry 0: name contains a NUL byte"},
      {"line break in a name", [](RawBundle& b) { b.entries[0].name = "f\nn"; }, "entry 0: name contains a control character"},
      {"overlong UTF-8", [](RawBundle& b) { b.entries[0].name = "\xC0\xAF"; }, "entry 0: name is not valid UTF-8"},
      {"lone continuation byte", [](RawBundle& b) { b.entries[0].name = "f\x80n"; }, "not valid UTF-8"},
      {"UTF-16 surrogate", [](RawBundle& b) { b.entries[0].name = "\xED\xA0\x80"; }, "not valid UTF-8"},
      {"beyond U+10FFFF", [](RawBundle& b) { b.entries[0].name = "\xF4\x90\x80\x80"; }, "not valid UTF-8"},
      {"sequence cut short", [](RawBundle& b) { b.entries[1].name = "mus\xE2\x82"; }, "entry 1: name is not valid UTF-8"},
      {"Latin-1 name", [](RawBundle& b) { b.entries[0].name = "caf\xE9"; }, "not valid UTF-8"},
      {"kind 0", [](RawBundle& b) { b.entries[0].kind = 0; }, "entry 'fon': unknown kind 0"},
      {"kind after the last", [](RawBundle& b) { b.entries[1].kind = 9; }, "entry 'music': unknown kind 9"},
      {"offset past the end", [](RawBundle& b) { b.entries[1].absolute_offset = 86; }, "entry 'music': data at 86, 2 bytes, lies outside the data area (80 to 85)"},
      {"size past the end", [](RawBundle& b) { b.entries[1].size = 3; }, "entry 'music': data at 83, 3 bytes, lies outside"},
      {"offset + size wraps around", [](RawBundle& b) { b.entries[0].absolute_offset = 0xFFFFFFF0; b.entries[0].size = 0x20; }, "lies outside"},
      {"size wraps around", [](RawBundle& b) { b.entries[0].size = 0xFFFFFFFF; }, "lies outside"},
      {"data in the header", [](RawBundle& b) { b.entries[0].absolute_offset = 0; }, "entry 'fon': data at 0, 3 bytes, lies outside"},
      {"data in the entry table", [](RawBundle& b) { b.entries[1].absolute_offset = 40; }, "lies outside"},
      {"duplicate names", [](RawBundle& b) { b.entries[1].name = "fon"; }, "duplicate entry name 'fon'"},
      {"unknown codec", [](RawBundle& b) { b.entries[0].codec = 3; }, "entry 'fon': unknown codec 3"},
      {"several frames in a version 3 bundle, which has one frame an entry",
       [](RawBundle& b) { b.version = 3; b.entries[0].codec = std::uint32_t(Codec::zstd_frames); }, "entry 'fon': unknown codec 2"},
      {"raw, but said to unpack to more", [](RawBundle& b) { b.entries[1].unpacked_size = 3; },
       "entry 'music': stored raw in 2 bytes but said to unpack to 3"},
  };
  for (const auto& c : cases) {
    RawBundle raw = valid_bundle();
    c.damage(raw);
    // rejection() gives the reader's reason, or "accepted" when it takes the bundle, so a damage
    // that goes unnoticed fails here with its label.
    EXPECT_THAT(rejection(raw.bytes()), HasSubstr(c.reason)) << c.label;
  }
}

// Tries each shorter length, from 0 to 84 bytes, so the cut falls in the header, in the entry
// table and in the data.
TEST(BundleDamage, EveryTruncationIsRefused) {
  const Bytes whole = valid_bundle().bytes();
  for (std::size_t size = 0; size < whole.size(); ++size) {
    // The shortened bytes get a vector of their own, so a read past the cut is a read past the
    // vector and not into the rest of the valid bundle.
    const std::string why = rejection(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(size)));
    EXPECT_NE(why, "accepted") << size;
    // A refusal without a reason counts as a failure too.
    EXPECT_FALSE(why.empty()) << size;
  }
}

TEST(BundleDamage, TrailingBytesAreRefused) {
  Bytes padded = valid_bundle().bytes();
  // The header still says 85 bytes while there are now 86, so even a harmless zero at the end is
  // refused.
  padded.push_back(0);
  EXPECT_THAT(rejection(padded), HasSubstr("truncated or padded"));
}

// The counterpart of the damage cases: it keeps the reader from becoming stricter than the format.
// Entry order, shared bytes and unused bytes are no errors.
TEST(BundleDamage, WhatTheDocumentationAllowsIsAccepted) {
  using Variant = std::function<void(RawBundle&)>;
  // Here `at` counts from the start of the data area, which is 5 bytes long. An empty entry at 5
  // therefore sits exactly on the end, which is allowed, while the damage case with data at 86
  // lies beyond it.
  const struct {
    const char* label;
    Variant variant;
  } cases[] = {
      {"entries not in name order", [](RawBundle& b) { std::swap(b.entries[0], b.entries[1]); }},
      {"two entries sharing bytes", [](RawBundle& b) { b.entries[1].at = 1; }},
      {"an empty entry at the very end", [](RawBundle& b) { b.entries[1].at = 5; b.entries[1].size = 0; }},
      {"bytes no entry uses", [](RawBundle& b) { b.entries[0].size = 1; }},
      {"version 3, with the codecs none and zstd", [](RawBundle& b) { b.version = 3; }},
      {"version 2, with checksums and without codecs", [](RawBundle& b) { b.version = 2; }},
      {"version 1, without checksums", [](RawBundle& b) { b.version = 1; }},
  };
  for (const auto& c : cases) {
    RawBundle raw = valid_bundle();
    c.variant(raw);
    EXPECT_EQ(rejection(raw.bytes()), "accepted") << c.label;
  }
}

// Being accepted is not enough for an older version: the entry must also be found and unpack to
// the same two bytes.
TEST(BundleDamage, EveryEarlierVersionIsReadWithItsBytes) {
  for (const std::uint32_t version : {1u, 2u, 3u, 4u}) {
    RawBundle raw = valid_bundle();
    raw.version = version;
    const auto bundle = Bundle::parse(raw.bytes());
    ASSERT_TRUE(bundle) << version;
    const Bundle::Entry* music = bundle->find("music");
    ASSERT_NE(music, nullptr) << version;
    const auto bytes = unpack_entry(*music);
    ASSERT_TRUE(bytes) << version;
    EXPECT_EQ(Bytes(bytes->bytes().begin(), bytes->bytes().end()), (Bytes{20, 21})) << version;
    // Version 1 has no checksum field, so the entry must report none rather than a zero that would
    // be compared with its bytes.
    EXPECT_EQ(music->checksum.has_value(), version >= 2) << version;
  }
}

// An entry whose bytes do not match their checksum is refused when it is first looked up, with one log
// line naming it; the bundle and its other entries stay in use.
TEST(BundleDamage, AnEntryWhoseBytesDoNotMatchItsChecksumIsRefusedOnFirstUse) {
  using Damage = std::function<void(RawBundle&)>;
  // Moving fon to 2 makes it read 12, 20, 21: the bytes are whole and inside the data area, and
  // only the checksum shows that they are not its own. The version 1 case flips the same bit as
  // the first one but passes, having nothing to compare.
  const struct {
    const char* label;
    Damage damage;
    bool refused;
  } cases[] = {
      {"a bit of its bytes flipped", [](RawBundle& b) { b.data[1] ^= 0x04; }, true},
      {"its last byte changed", [](RawBundle& b) { b.data[2] = 0; }, true},
      {"its checksum changed", [](RawBundle& b) { b.entries[0].checksum = 0x12345678; }, true},
      {"its bytes moved onto the other entry's", [](RawBundle& b) { b.entries[0].at = 2; }, true},
      {"version 1, which has no checksums: taken as it is", [](RawBundle& b) { b.version = 1; b.data[1] ^= 0x04; }, false},
  };
  for (const auto& c : cases) {
    RawBundle raw = valid_bundle();
    // Must come before the damage: the checksums are fixed while the bytes are whole, so that
    // changed bytes no longer match them.
    raw.pin_checksums();  // as packed
    c.damage(raw);
    const auto bundle = Bundle::parse(raw.bytes());
    // Parsing still succeeds, because a wrong checksum is found at lookup and costs only that
    // entry.
    ASSERT_TRUE(bundle) << c.label;
    // Keeps the expected complaints out of the test's output; the lines are still recorded, as the
    // count below relies on them.
    set_log_quiet(true);
    clear_log();
    const Bundle::Entry* first = bundle->find("fon");
    // The second lookup must give the same answer as the first without logging another line.
    const Bundle::Entry* again = bundle->find("fon");
    // Copied before the checks, so that quiet mode is already off again if a fatal one leaves the
    // test.
    const std::vector<std::string> lines = log_lines();
    set_log_quiet(false);
    EXPECT_EQ(first == nullptr, c.refused) << c.label;
    EXPECT_EQ(again, first) << c.label;
    // Fatal, because the next check reads the first line.
    ASSERT_EQ(lines.size(), c.refused ? 1u : 0u) << c.label;
    if (c.refused) {
      EXPECT_THAT(lines[0], HasSubstr("bundle entry 'fon' is damaged")) << c.label;
    }
    // Damage to one entry must not take its neighbour out of use.
    EXPECT_TRUE(bundle->find("music")) << c.label;
  }
}

TEST(BundleChecksum, IsTheCastagnoliCrc) {
  const std::string check = "123456789";
  // The published check value of CRC-32C, which a CRC with another polynomial, such as the one in
  // zip files, does not give.
  EXPECT_EQ(crc32c(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()), 0xE3069283u);
  // No bytes give 0, and with a length of 0 the null pointer must not be read.
  EXPECT_EQ(crc32c(nullptr, 0), 0u);
}

// The processor's CRC instruction, where it is used, and the tables elsewhere both take eight bytes
// at a time: every length and start, short runs and long ones, gives the same answer.
TEST(BundleChecksum, AgreesWithTheByteTableAtEveryLengthAndAlignment) {
  // The reference: the Castagnoli polynomial in its bit-reversed form, worked through separate
  // code.
  const ReflectedCrc32 table(0x82F63B78u);
  // Room for the furthest read: start 7 plus 4091 bytes ends at 4098.
  std::vector<std::uint8_t> bytes(4099);
  // The first term alone would repeat every 256 bytes; the second shifts the pattern, so blocks
  // taken in the wrong order are more likely to show.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 131 + (i >> 3));
  // Eight starts cover every alignment to eight bytes. Sizes 7, 8 and 9 lie around one step, 63 is
  // seven steps and 7 bytes over, and 4091 is 511 steps and 3 over.
  for (std::size_t start = 0; start < 8; ++start)
    for (std::size_t size : {std::size_t(1), std::size_t(7), std::size_t(8), std::size_t(9), std::size_t(63), std::size_t(4091)})
      EXPECT_EQ(crc32c(bytes.data() + start, size), table(bytes.data() + start, size)) << "start " << start << ", " << size << " bytes";
}

}  // namespace
}  // namespace engine
