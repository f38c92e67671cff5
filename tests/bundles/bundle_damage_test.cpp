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
#include "tools/bundle/bundle_writer.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

void put_u32(Bytes& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

struct RawEntry {
  std::string name;
  std::uint32_t kind = std::uint32_t(EntryKind::text);
  std::uint32_t at = 0;  // offset into the data area
  std::uint32_t size = 0;
  std::optional<std::uint32_t> name_size;        // instead of name.size()
  std::optional<std::uint32_t> absolute_offset;  // instead of the data area's start + at
  std::optional<std::uint32_t> checksum;         // instead of the CRC-32C of its bytes
};

// A bundle as the documentation describes it, with every field open to damage.
struct RawBundle {
  std::string magic = "DBND";
  std::uint32_t version = 2;
  std::optional<std::uint32_t> count;       // instead of entries.size()
  std::optional<std::uint32_t> total_size;  // instead of the real size
  std::vector<RawEntry> entries;
  Bytes data;  // the data area

  Bytes bytes() const {
    const bool checksums = version >= 2;
    std::size_t data_begin = 16;
    for (const auto& e : entries) data_begin += (checksums ? 20 : 16) + e.name.size();
    Bytes out(magic.begin(), magic.end());
    put_u32(out, version);
    put_u32(out, count.value_or(std::uint32_t(entries.size())));
    put_u32(out, total_size.value_or(std::uint32_t(data_begin + data.size())));
    for (const auto& e : entries) {
      put_u32(out, e.name_size.value_or(std::uint32_t(e.name.size())));
      out.insert(out.end(), e.name.begin(), e.name.end());
      put_u32(out, e.kind);
      put_u32(out, e.absolute_offset.value_or(std::uint32_t(data_begin + e.at)));
      put_u32(out, e.size);
      if (checksums) put_u32(out, e.checksum.value_or(crc32c(data.data() + e.at, std::min<std::size_t>(e.size, data.size() - e.at))));
    }
    out.insert(out.end(), data.begin(), data.end());
    return out;
  }
};

// The page background and the music, five bytes of data.
RawBundle valid_bundle() {
  RawBundle b;
  b.entries = {{"fon", std::uint32_t(EntryKind::texture), 0, 3, {}, {}, {}}, {"music", std::uint32_t(EntryKind::sound), 3, 2, {}, {}, {}}};
  b.data = {10, 11, 12, 20, 21};
  return b;
}

std::string rejection(const Bytes& bytes) {
  std::string error;
  const auto bundle = Bundle::parse(bytes, &error);
  return bundle ? "accepted" : error;
}

TEST(BundleDamage, TheValidFixtureIsWhatThePackerWrites) {
  const auto packed = encode_bundle({{"music", EntryKind::sound, {20, 21}}, {"fon", EntryKind::texture, {10, 11, 12}}});
  EXPECT_EQ(*packed, valid_bundle().bytes());
  EXPECT_EQ(rejection(valid_bundle().bytes()), "accepted");
}

TEST(BundleDamage, EachDamageIsRefusedWithItsReason) {
  using Damage = std::function<void(RawBundle&)>;
  const struct {
    const char* label;
    Damage damage;
    const char* reason;
  } cases[] = {
      {"wrong magic", [](RawBundle& b) { b.magic = "DBNX"; }, "not a bundle (wrong magic)"},
      {"a texture file", [](RawBundle& b) { b.magic = "DTEX"; }, "not a bundle (wrong magic)"},
      {"version 0", [](RawBundle& b) { b.version = 0; }, "unsupported version 0"},
      {"a newer version", [](RawBundle& b) { b.version = 3; }, "unsupported version 3 (this reader knows 1 to 2)"},
      {"size field too small", [](RawBundle& b) { b.total_size = 68; }, "header says 68 bytes but there are 69"},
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
      {"offset past the end", [](RawBundle& b) { b.entries[1].absolute_offset = 70; }, "entry 'music': data at 70, 2 bytes, lies outside the data area (64 to 69)"},
      {"size past the end", [](RawBundle& b) { b.entries[1].size = 3; }, "entry 'music': data at 67, 3 bytes, lies outside"},
      {"offset + size wraps around", [](RawBundle& b) { b.entries[0].absolute_offset = 0xFFFFFFF0; b.entries[0].size = 0x20; }, "lies outside"},
      {"size wraps around", [](RawBundle& b) { b.entries[0].size = 0xFFFFFFFF; }, "lies outside"},
      {"data in the header", [](RawBundle& b) { b.entries[0].absolute_offset = 0; }, "entry 'fon': data at 0, 3 bytes, lies outside"},
      {"data in the entry table", [](RawBundle& b) { b.entries[1].absolute_offset = 40; }, "lies outside"},
      {"duplicate names", [](RawBundle& b) { b.entries[1].name = "fon"; }, "duplicate entry name 'fon'"},
  };
  for (const auto& c : cases) {
    RawBundle raw = valid_bundle();
    c.damage(raw);
    EXPECT_THAT(rejection(raw.bytes()), HasSubstr(c.reason)) << c.label;
  }
}

TEST(BundleDamage, EveryTruncationIsRefused) {
  const Bytes whole = valid_bundle().bytes();
  for (std::size_t size = 0; size < whole.size(); ++size) {
    const std::string why = rejection(Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(size)));
    EXPECT_NE(why, "accepted") << size;
    EXPECT_FALSE(why.empty()) << size;
  }
}

TEST(BundleDamage, TrailingBytesAreRefused) {
  Bytes padded = valid_bundle().bytes();
  padded.push_back(0);
  EXPECT_THAT(rejection(padded), HasSubstr("truncated or padded"));
}

TEST(BundleDamage, WhatTheDocumentationAllowsIsAccepted) {
  using Variant = std::function<void(RawBundle&)>;
  const struct {
    const char* label;
    Variant variant;
  } cases[] = {
      {"entries not in name order", [](RawBundle& b) { std::swap(b.entries[0], b.entries[1]); }},
      {"two entries sharing bytes", [](RawBundle& b) { b.entries[1].at = 1; }},
      {"an empty entry at the very end", [](RawBundle& b) { b.entries[1].at = 5; b.entries[1].size = 0; }},
      {"bytes no entry uses", [](RawBundle& b) { b.entries[0].size = 1; }},
      {"the older version, without checksums", [](RawBundle& b) { b.version = 1; }},
  };
  for (const auto& c : cases) {
    RawBundle raw = valid_bundle();
    c.variant(raw);
    EXPECT_EQ(rejection(raw.bytes()), "accepted") << c.label;
  }
}

// An entry whose bytes do not match their checksum is refused when it is first looked up, with one log
// line naming it; the bundle and its other entries stay in use.
TEST(BundleDamage, AnEntryWhoseBytesDoNotMatchItsChecksumIsRefusedOnFirstUse) {
  using Damage = std::function<void(RawBundle&)>;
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
    for (auto& e : raw.entries) e.checksum = crc32c(raw.data.data() + e.at, e.size);  // as packed
    c.damage(raw);
    const auto bundle = Bundle::parse(raw.bytes());
    ASSERT_TRUE(bundle) << c.label;
    set_log_quiet(true);
    clear_log();
    const Bundle::Entry* first = bundle->find("fon");
    const Bundle::Entry* again = bundle->find("fon");
    const std::vector<std::string> lines = log_lines();
    set_log_quiet(false);
    EXPECT_EQ(first == nullptr, c.refused) << c.label;
    EXPECT_EQ(again, first) << c.label;
    ASSERT_EQ(lines.size(), c.refused ? 1u : 0u) << c.label;
    if (c.refused) {
      EXPECT_THAT(lines[0], HasSubstr("bundle entry 'fon' is damaged")) << c.label;
    }
    EXPECT_TRUE(bundle->find("music")) << c.label;
  }
}

TEST(BundleChecksum, IsTheCastagnoliCrc) {
  const std::string check = "123456789";
  EXPECT_EQ(crc32c(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()), 0xE3069283u);
  EXPECT_EQ(crc32c(nullptr, 0), 0u);
}

// The processor's CRC instruction, where it is used, and the tables elsewhere both take eight bytes
// at a time: every length and start, short runs and long ones, gives the same answer.
TEST(BundleChecksum, AgreesWithTheByteTableAtEveryLengthAndAlignment) {
  const ReflectedCrc32 table(0x82F63B78u);
  std::vector<std::uint8_t> bytes(4099);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 131 + (i >> 3));
  for (std::size_t start = 0; start < 8; ++start)
    for (std::size_t size : {std::size_t(1), std::size_t(7), std::size_t(8), std::size_t(9), std::size_t(63), std::size_t(4091)})
      EXPECT_EQ(crc32c(bytes.data() + start, size), table(bytes.data() + start, size)) << "start " << start << ", " << size << " bytes";
}

}  // namespace
}  // namespace engine
