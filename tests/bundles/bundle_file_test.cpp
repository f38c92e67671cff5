// Bundles opened from files: the bytes a file holds are what its entries show, for as long as the
// bundle lives (also after the process has let go of the pages it read), and a file that cannot be
// read says why.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/bundles/bundle.h"
#include "engine/files/file_bytes.h"
#include "tests/support/temp_folder.h"
#include "tools/bundle/bundle_writer.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes without_last_byte(Bytes b) {
  b.pop_back();
  return b;
}

// Kilobytes of the process's memory resident in the mapping that holds `address`, from the
// kernel's account of the process's mappings (Linux); -1 when no mapping holds it.
long resident_kilobytes_of_mapping(const void* address) {
  std::ifstream maps("/proc/self/smaps");
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    unsigned long begin = 0, end = 0;
    if (std::sscanf(line.c_str(), "%lx-%lx ", &begin, &end) == 2 && line.find(' ') > line.find('-')) {
      inside = at >= begin && at < end;
      continue;
    }
    if (inside && line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
  }
  return -1;
}

class BundleFile : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const Bytes& bytes) {
    return folder_.write(name, std::string(bytes.begin(), bytes.end()));
  }

  testing_support::TempFolder folder_;
};

TEST_F(BundleFile, EntriesShowTheFileAndOutliveTheirOpener) {
  Bytes big(300000);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = std::uint8_t(i * 7);
  const std::string path = write("a.bndl", *encode_bundle({{"fon", EntryKind::texture, big},
                                                           {"crc", EntryKind::text, {'4', '2'}}}));
  std::optional<Bundle> bundle;
  {
    std::string error;
    auto bytes = FileBytes::open(path, error);
    ASSERT_TRUE(bytes) << error;
    bundle = Bundle::parse(std::move(bytes), &error);
    ASSERT_TRUE(bundle) << error;
  }
  // Moving the bundle keeps its entries where they were.
  Bundle moved = std::move(*bundle);
  const Bundle::Entry* fon = moved.find("fon");
  ASSERT_NE(fon, nullptr);
  const auto fon_bytes = unpack_entry(*fon);
  ASSERT_TRUE(fon_bytes);
  EXPECT_EQ(Bytes(fon_bytes->bytes().begin(), fon_bytes->bytes().end()), big);
  const Bundle::Entry* crc = moved.find("crc");
  ASSERT_NE(crc, nullptr);
  EXPECT_EQ(unpack_entry(*crc)->text(), "42");
}

TEST_F(BundleFile, LettingGoOfAMappedFileFreesItsPagesAndKeepsItsBytes) {
  Bytes big(1 << 20);
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = std::uint8_t(i * 13 + 1);
  std::string error;
  auto file = FileBytes::open(write("big.bin", big), error);
  ASSERT_TRUE(file) << error;
  const std::span<const std::uint8_t> before = file->bytes();
  ASSERT_EQ(Bytes(before.begin(), before.end()), big);  // read all of it: now resident
  ASSERT_GE(resident_kilobytes_of_mapping(before.data()), 1024) << "the file is expected to be mapped";

  file->let_go();
  EXPECT_EQ(resident_kilobytes_of_mapping(before.data()), 0);
  const std::span<const std::uint8_t> after = file->bytes();
  EXPECT_EQ(after.data(), before.data()) << "spans into the file stay valid";
  EXPECT_EQ(Bytes(after.begin(), after.end()), big) << "read again from the file";
  file->let_go();  // as often as one likes
  EXPECT_EQ(Bytes(after.begin(), after.end()), big);

  // Bytes in memory have no file to read again from: they stay as they are.
  auto held = FileBytes::own(big);
  held->let_go();
  EXPECT_EQ(Bytes(held->bytes().begin(), held->bytes().end()), big);
}

TEST_F(BundleFile, FilesThatAreNoBundleAreRefusedWithAReason) {
  struct Case {
    const char* what;
    std::string path;
    const char* open_error;   // empty: the file opens
    const char* parse_error;  // what parsing says of it
  };
  const Case cases[] = {
      {"missing", folder_.file("gone.bndl"), "cannot open", ""},
      {"a folder", folder_.path(), "not a file", ""},
      {"empty", write("empty.bndl", {}), "", "too short"},
      {"truncated", write("cut.bndl", without_last_byte(*encode_bundle({{"x", EntryKind::text, {1, 2, 3}}}))), "",
       "truncated"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    auto bytes = FileBytes::open(c.path, error);
    if (*c.open_error) {
      EXPECT_EQ(bytes, nullptr);
      EXPECT_NE(error.find(c.open_error), std::string::npos) << error;
      EXPECT_NE(error.find(c.path), std::string::npos) << error;
      continue;
    }
    ASSERT_TRUE(bytes) << error;
    EXPECT_FALSE(Bundle::parse(std::move(bytes), &error));
    EXPECT_NE(error.find(c.parse_error), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace engine
