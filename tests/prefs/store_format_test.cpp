/*
 * Tests that entries survive fmt::encode followed by fmt::decode, that the bytes keep one fixed
 * layout, and that damaged input is refused with a reason. every_edge supplies awkward keys and
 * values for the round trip and for the cuts. The damage table edits a small two-entry encoding at
 * fixed offsets, and most cases then call reseal so that decode gets past the checksum to the
 * damage itself. A change of layout must therefore change the expected body, the offsets and the
 * table together.
 */
#include "engine/prefs/store_format.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/prefs/crc32.h"
#include "tests/prefs/prefs_print.h"

namespace fmt = engine::store_format;
using engine::PrefsEntry;

namespace {

std::vector<PrefsEntry> every_edge() {
  std::string all_bytes;
  for (int b = 0; b < 256; ++b) all_bytes += char(b);
  // The key with a zero byte is given its length, 18, because a string built from the bare literal
  // would end after "key".
  return {
      {"", std::string()},
      {"empty", std::string()},
      {"newlines", std::string("\n\r\n\r")},
      {"tabs", std::string("\ta\tb\t")},
      {"utf8", std::string("\xD0\x96\xD0\xB8\xD1\x80\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x8E\xA8")},
      {"every byte", all_bytes},
      {std::string("key\0with\nodd\tbytes", 18), std::string("=;#")},
      {"long", std::string(100000, 'x')},
      {"min", INT_MIN},
      {"minus one", -1},
      {"zero", 0},
      {"one", 1},
      {"max", INT_MAX},
  };
}

TEST(StoreFormat, EveryStringAndIntegerComesBackExactly) {
  auto entries = every_edge();
  auto bytes = fmt::encode(entries);
  auto decoded = fmt::decode(bytes.data(), bytes.size());
  ASSERT_TRUE(decoded.ok) << decoded.error;
  EXPECT_EQ(decoded.entries, entries);
}

TEST(StoreFormat, AnEmptyStoreIsAValidFile) {
  auto bytes = fmt::encode({});
  auto decoded = fmt::decode(bytes.data(), bytes.size());
  EXPECT_TRUE(decoded.ok) << decoded.error;
  EXPECT_TRUE(decoded.entries.empty());
}

TEST(StoreFormat, LayoutIsTheDocumentedOne) {
  auto bytes = fmt::encode({{"ab", 5}, {"s", std::string("xy")}});
  const std::vector<std::uint8_t> body = {
      'D', 'O', 'T', 'S', 'P', 'R', 'E', 'F', 1, 0, 0, 0, 2, 0, 0, 0,  // magic, version, count
      1, 2, 0, 0, 0, 'a', 'b', 5, 0, 0, 0,                             // integer "ab" = 5
      2, 1, 0, 0, 0, 's', 2, 0, 0, 0, 'x', 'y'};                       // string "s" = "xy"
  // The four extra bytes are the checksum. A wrong size stops the test here, before the comparison
  // and indexing below could read past the end.
  ASSERT_EQ(bytes.size(), body.size() + 4);
  EXPECT_TRUE(std::equal(body.begin(), body.end(), bytes.begin()));
  const std::uint32_t crc = engine::crc32(body.data(), body.size());
  EXPECT_EQ(bytes[body.size()], crc & 0xFF);
  EXPECT_EQ(bytes[body.size() + 3], crc >> 24);
}

TEST(StoreFormat, Crc32MatchesTheStandardCheckValue) {
  const char* check = "123456789";
  EXPECT_EQ(engine::crc32(reinterpret_cast<const std::uint8_t*>(check), 9), 0xCBF43926u);
}

TEST(StoreFormat, EveryTruncationIsRefused) {
  auto bytes = fmt::encode(every_edge());
  // Cuts of 0 to 64 bytes are tried one by one; after that the step is 997, giving 1061, 2058 and
  // so on, which keeps the run short on an encoding of over 100000 bytes.
  for (std::size_t size = 0; size < bytes.size(); size += (size < 64 ? 1 : 997)) {
    auto decoded = fmt::decode(bytes.data(), size);
    EXPECT_FALSE(decoded.ok) << "cut at " << size;
    EXPECT_FALSE(decoded.error.empty());
    EXPECT_TRUE(decoded.entries.empty());
  }
}

// Rewrites the checksum so that a deliberately wrong body gets past it.
void reseal(std::vector<std::uint8_t>& bytes) {
  // The last four bytes hold the checksum and stay out of the sum. With fewer than four bytes the
  // unsigned subtraction would wrap.
  std::uint32_t crc = engine::crc32(bytes.data(), bytes.size() - 4);
  for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = std::uint8_t(crc >> (8 * i));
}

// Overwrites four existing bytes, low byte first, so 3 at kCountAt becomes 3, 0, 0, 0. The vector
// doesn't grow: at + 4 must not pass its size.
void put_u32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = std::uint8_t(v >> (8 * i));
}

// Offsets in the encoding of {"k" = 7, "s" = "text"}.
constexpr std::size_t kCountAt = 12, kFirstTagAt = 16, kFirstKeyLengthAt = 17, kSecondTagAt = 26,
                      kStringLengthAt = 32;

struct Damage {
  const char* name;
  void (*apply)(std::vector<std::uint8_t>&);
  const char* reason;  // part of the refusal's text
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

class DamagedStore : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStore, IsRefusedWithAReason) {
  auto bytes = fmt::encode({{"k", 7}, {"s", std::string("text")}});
  GetParam().apply(bytes);
  auto decoded = fmt::decode(bytes.data(), bytes.size());
  EXPECT_FALSE(decoded.ok);
  EXPECT_NE(decoded.error.find(GetParam().reason), std::string::npos) << decoded.error;
}

// Cases without reseal pin the order of the checks: text_file and garbage must be refused for
// their magic, while flipped_bit alters byte 22, the stored 7, which the checksum has to catch. In
// string_where_integer_was that 7 is read as a string length, which swallows bytes 26 to 32 and
// leaves the next entry starting inside the old one. In huge_string_length, 36 + 0xFFFFFFF0 would
// wrap to 20 in 32-bit arithmetic and seem to fit.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedStore,
    testing::Values(
        Damage{"empty_file", [](auto& b) { b.clear(); }, "too short"},
        Damage{"wrong_magic", [](auto& b) { b[0] = 'X'; reseal(b); }, "not a preferences store"},
        Damage{"text_file", [](auto& b) { std::string t = "music=3\nsound=1\nversion=2\n"; b.assign(t.begin(), t.end()); },
               "not a preferences store"},
        Damage{"newer_version", [](auto& b) { b[8] = 2; reseal(b); }, "format version 2"},
        Damage{"flipped_bit", [](auto& b) { b[b.size() / 2] ^= 0x10; }, "checksum"},
        Damage{"unknown_type", [](auto& b) { b[kFirstTagAt] = 9; reseal(b); }, "unknown type 9"},
        Damage{"string_where_integer_was", [](auto& b) { b[kFirstTagAt] = 2; reseal(b); }, "cut short"},
        Damage{"huge_count", [](auto& b) { put_u32(b, kCountAt, 0xFFFFFFFFu); reseal(b); }, "too large"},
        Damage{"count_beyond_entries", [](auto& b) { put_u32(b, kCountAt, 3); reseal(b); }, "entry count 3"},
        Damage{"count_short_of_entries", [](auto& b) { put_u32(b, kCountAt, 1); reseal(b); }, "after the last entry"},
        Damage{"huge_key_length", [](auto& b) { put_u32(b, kFirstKeyLengthAt, 0x7FFFFFFFu); reseal(b); }, "cut short"},
        Damage{"huge_string_length", [](auto& b) { put_u32(b, kStringLengthAt, 0xFFFFFFF0u); reseal(b); }, "cut short"},
        Damage{"same_key_twice", [](auto& b) { b[kSecondTagAt + 5] = 'k'; b[kSecondTagAt] = 1; put_u32(b, kSecondTagAt + 6, 1);
                                             // The second entry becomes the integer "k" = 1, ten
                                             // bytes long. The erase drops the four bytes of
                                             // "text" but keeps the last four for reseal to fill.
                                             b.erase(b.begin() + kSecondTagAt + 10, b.end() - 4); reseal(b); },
               "repeats an earlier key"},
        Damage{"trailing_bytes", [](auto& b) { b.insert(b.end() - 4, {0, 0, 0}); reseal(b); }, "after the last entry"},
        Damage{"garbage", [](auto& b) { for (std::size_t i = 0; i < b.size(); ++i) b[i] = std::uint8_t(i * 151 + 7); },
               "not a preferences store"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
