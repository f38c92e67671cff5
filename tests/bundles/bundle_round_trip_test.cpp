// What the packer writes, the reader gives back: names, kinds and bytes, looked up by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundles/bundle.h"
#include "tools/bundle/bundle_writer.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

// The counter is an int because a std::uint8_t would wrap from 255 to 0 and never reach 256.
Bytes every_byte_value() {
  Bytes b;
  for (int i = 0; i < 256; ++i) b.push_back(std::uint8_t(i));
  return b;
}

// Deliberately not in name order, and with the awkward cases among them: an entry without bytes,
// one holding every byte value, and a name outside ASCII.
std::vector<BundleInput> sample_inputs() {
  return {
      {"sound.pak/dot1", EntryKind::sound, {'O', 'g', 'g', 'S'}},
      {"menu.pak/menub", EntryKind::texture, every_byte_value()},
      {"digest", EntryKind::text, {}},
      {"fonts/Arial", EntryKind::font, {0, 1, 0, 0}},
      {"страница/кот", EntryKind::mesh, {'D', 'M', 'S', 'H'}},
  };
}

// A failed parse is reported with the parser's message, and the empty result is handed back.
// ASSERT macros need a function returning void, so callers assert on the result themselves before
// using it.
std::optional<Bundle> parse_ok(Bytes bytes) {
  std::string error;
  auto bundle = Bundle::parse(std::move(bytes), &error);
  EXPECT_TRUE(bundle) << error;
  return bundle;
}

// `count` text entries with distinct names.
std::vector<BundleInput> numbered_entries(std::uint32_t count) {
  std::vector<BundleInput> inputs;
  // The decimal index is the name, so a count of 3 gives "0", "1" and "2", each without bytes.
  for (std::uint32_t i = 0; i < count; ++i) inputs.push_back({std::to_string(i), EntryKind::text, {}});
  return inputs;
}

// A null entry or a failed unpacking gives no bytes, so a lookup can be passed straight in, and
// comparing with non-empty data then fails instead of crashing.
Bytes bytes_of(const Bundle::Entry* entry) {
  const auto bytes = entry ? unpack_entry(*entry) : std::nullopt;
  return bytes ? Bytes(bytes->bytes().begin(), bytes->bytes().end()) : Bytes{};
}

TEST(BundleRoundTrip, EveryEntryComesBackByName) {
  const auto bundle = parse_ok(*encode_bundle(sample_inputs()));
  ASSERT_TRUE(bundle);
  ASSERT_EQ(bundle->entries().size(), sample_inputs().size());
  for (const auto& input : sample_inputs()) {
    SCOPED_TRACE(input.name);
    const auto* entry = bundle->find(input.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, input.name);
    EXPECT_EQ(entry->kind, input.kind);
    EXPECT_EQ(bytes_of(entry), input.data);
  }
}

TEST(BundleRoundTrip, EntriesAreStoredSortedByteByByte) {
  const auto bundle = parse_ok(*encode_bundle(sample_inputs()));
  ASSERT_TRUE(bundle);
  // UTF-8 bytes of Cyrillic letters are above every ASCII byte, so the page folder comes last.
  EXPECT_THAT(bundle->names(), ElementsAre("digest", "fonts/Arial", "menu.pak/menub", "sound.pak/dot1", "страница/кот"));
}

TEST(BundleRoundTrip, OnlyExactNamesAreFound) {
  const auto bundle = parse_ok(*encode_bundle(sample_inputs()));
  ASSERT_TRUE(bundle);
  // Names that sort around the real ones: the empty string comes before them all, "menu.pak/menu"
  // and "menu.pak/menubb" are one letter short and one long, and "zzz" falls between the last
  // ASCII name and the Cyrillic one. The rest differ in case, stop at the folder or keep the
  // file's extension.
  for (const char* near_miss : {"", "menu.pak", "menu.pak/", "menu.pak/menu", "menu.pak/menubb", "Menu.pak/menub", "menu.pak/menub.tex", "zzz"})
    EXPECT_EQ(bundle->find(near_miss), nullptr) << near_miss;
}

// No inputs is a valid bundle, not an error: it encodes, parses, and answers lookups with null.
TEST(BundleRoundTrip, AnEmptyBundleHasNoEntries) {
  const auto bundle = parse_ok(*encode_bundle({}));
  ASSERT_TRUE(bundle);
  EXPECT_TRUE(bundle->entries().empty());
  EXPECT_EQ(bundle->find("anything"), nullptr);
}

TEST(BundleRoundTrip, MovedBundlesKeepTheirBytes) {
  std::vector<Bundle> held;
  for (int i = 0; i < 8; ++i) held.push_back(parse_ok(*encode_bundle(sample_inputs())).value());  // reallocates
  // The bundle moves to a local and the element it came from is then destroyed, so lookups in it
  // must not lean on the old object. The front one has instead been through the vector's growth.
  Bundle last = std::move(held.back());
  held.pop_back();
  EXPECT_EQ(bytes_of(held.front().find("menu.pak/menub")), every_byte_value());
  EXPECT_EQ(bytes_of(last.find("menu.pak/menub")), every_byte_value());
}

TEST(BundleRoundTrip, TheLimitsThemselvesAreAccepted) {
  const auto full = parse_ok(*encode_bundle(numbered_entries(bundle_format::max_entries)));
  ASSERT_TRUE(full);
  EXPECT_EQ(full->entries().size(), bundle_format::max_entries);

  // Parentheses matter: they ask for max_name_size copies of 'n', where braces would be read as a
  // list of characters.
  const std::string longest(bundle_format::max_name_size, 'n');
  const auto long_named = parse_ok(*encode_bundle({{longest, EntryKind::text, {1}}}));
  ASSERT_TRUE(long_named);
  EXPECT_NE(long_named->find(longest), nullptr);
}

TEST(BundleWriter, RefusesWhatNoReaderWouldAccept) {
  // The size cases go one past the limits that the test above accepts, 1025 against 1024 and 4097
  // against 4096. The repeated name has two different kinds, which shows that a name must be
  // unique whatever its kind.
  const struct {
    const char* label;
    std::vector<BundleInput> inputs;
    const char* reason;
  } cases[] = {
      {"same name twice", {{"a", EntryKind::png, {}}, {"a", EntryKind::texture, {}}}, "two entries named 'a'"},
      {"empty name", {{"", EntryKind::text, {}}}, "empty name"},
      {"name too long", {{std::string(bundle_format::max_name_size + 1, 'n'), EntryKind::text, {}}}, "at most 1024"},
      {"invalid UTF-8", {{"bad\xFF", EntryKind::text, {}}}, "not valid UTF-8"},
      {"too many entries", numbered_entries(bundle_format::max_entries + 1), "at most 4096"},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so a message left by an earlier one cannot satisfy the check.
    std::string error;
    EXPECT_FALSE(encode_bundle(c.inputs, &error)) << c.label;
    EXPECT_THAT(error, ::testing::HasSubstr(c.reason)) << c.label;
  }
}

TEST(BundleWriter, TheOrderOfTheInputsDoesNotMatter) {
  auto inputs = sample_inputs();
  const Bytes forward = *encode_bundle(inputs);
  std::reverse(inputs.begin(), inputs.end());
  EXPECT_EQ(*encode_bundle(inputs), forward);
}

}  // namespace
}  // namespace engine
