// Packing files from a folder: entry names and kinds come from the paths, and nothing but the
// files' paths below the root and their bytes reaches the bundle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/bundles/bundle.h"
#include "tests/support/temp_folder.h"
#include "tools/bundle/bundle_packer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;
using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

// A file to write below the root, with the entry name and kind that packing it must give. The path
// is written as it stands, and the other two members are only compared against.
struct PathCase {
  const char* file;
  const char* entry;
  EntryKind kind;
};
// One file of every kind, in folders as the built-in resources lie.
constexpr PathCase path_cases[] = {
    {"menu.pak/menub.tex", "menu.pak/menub", EntryKind::texture},
    {"menu.pak/ad_small.png", "menu.pak/ad_small", EntryKind::png},
    {"regions/region01.mesh", "regions/region01", EntryKind::mesh},
    {"sound.pak/dot1.ogg", "sound.pak/dot1", EntryKind::sound},
    {"sound.pak/scena.wav", "sound.pak/scena", EntryKind::sound},
    {"mat/menu.mat", "mat/menu", EntryKind::material},
    {"fonts/Arial.ttf", "fonts/Arial", EntryKind::font},
    {"layout.tpl", "layout", EntryKind::template_},
    {"about.txt", "about", EntryKind::text},
    {"digest", "digest", EntryKind::text},
    {"v1.2.mesh", "v1.2", EntryKind::mesh},  // only the last extension goes
};

// Each file's content is its own path after a fixed prefix, so an entry that got another file's
// bytes is caught by the text check. The returned paths are in the order of path_cases.
std::vector<fs::path> write_path_cases(const TempFolder& folder) {
  std::vector<fs::path> files;
  for (const auto& c : path_cases) files.push_back(folder.write(c.file, std::string("bytes of ") + c.file));
  return files;
}

// Success gives the word "packed", which holds none of the expected reasons, so a case that packs
// when it should be refused fails its substring match.
std::string pack_error(const fs::path& root, const std::vector<fs::path>& files) {
  std::string error;
  return pack_bundle(root, files, &error) ? "packed" : error;
}

TEST(BundlePacker, NamesAndKindsComeFromThePaths) {
  TempFolder folder;
  const auto packed = pack_bundle(folder.path(), write_path_cases(folder));
  ASSERT_TRUE(packed);
  const auto bundle = Bundle::parse(*packed);
  ASSERT_TRUE(bundle);
  // With the counts equal and each of the distinct names found below, the bundle can hold no entry
  // beyond the expected ones.
  EXPECT_EQ(bundle->entries().size(), std::size(path_cases));
  for (const auto& c : path_cases) {
    const auto* entry = bundle->find(c.entry);
    ASSERT_NE(entry, nullptr) << c.file;
    EXPECT_EQ(entry->kind, c.kind) << c.file;
    EXPECT_EQ(unpack_entry(*entry)->text(), std::string("bytes of ") + c.file);
  }
}

TEST(BundlePacker, AFolderAloneMeansEveryFileBelowIt) {
  TempFolder folder;
  // Written in a statement of its own, because function arguments are evaluated in no fixed order
  // and files_below must find the files already there.
  const auto listed = write_path_cases(folder);
  EXPECT_EQ(pack_bundle(folder.path(), files_below(folder.path())), pack_bundle(folder.path(), listed));
}

TEST(BundlePacker, TheSameFilesGiveTheSameBytes) {
  TempFolder first, second;
  auto files = write_path_cases(first);
  const auto reference = pack_bundle(first.path(), files);
  // Needed before the comparisons: if packing failed throughout, the empty results would equal
  // each other and the test would pass.
  ASSERT_TRUE(reference);

  std::reverse(files.begin(), files.end());
  EXPECT_EQ(pack_bundle(first.path(), files), reference) << "file order";

  // Moves the dates back by 24 * 365 hours, a year, and leaves the contents alone. The list is
  // still in reversed order here.
  for (const auto& file : files) fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
  EXPECT_EQ(pack_bundle(first.path(), files), reference) << "file dates";

  EXPECT_EQ(pack_bundle(second.path(), write_path_cases(second)), reference) << "another root";

  // After the reversal the front is v1.2.mesh, so that path now stands at both ends of the list:
  // 12 paths for 11 files. Repeating one path is harmless, unlike two different files that make
  // the same entry.
  files.push_back(files.front());
  EXPECT_EQ(pack_bundle(first.path(), files), reference) << "a file listed twice";
}

TEST(BundlePacker, RelativeAndUntidyPathsNameTheSameEntries) {
  TempFolder folder;
  const auto file = folder.write("mat/menu.mat", "m");
  const auto reference = pack_bundle(folder.path(), {file});
  // Both arguments are untidy: "mat/.." leads back to the root, and "mat/./menu.mat" names the
  // file just written. The entry must still be mat/menu.
  EXPECT_EQ(pack_bundle(folder.file("mat/.."), {folder.file("mat/./menu.mat")}), reference);
  // The working directory belongs to the whole process, so it is saved here and put back below.
  // The check in between is an EXPECT, which does not return early, so the restoring line is
  // reached even when it fails.
  const auto here = fs::current_path();
  fs::current_path(folder.path());
  EXPECT_EQ(pack_bundle(".", {"mat/menu.mat"}), reference);
  fs::current_path(here);
}

TEST(BundlePacker, RefusesFilesItCannotNameOrRead) {
  TempFolder folder, elsewhere;
  const auto png = folder.write("menu.pak/ad_big.png", "p");
  const auto tex = folder.write("menu.pak/ad_big.tex", "t");
  const auto jpeg = folder.write("photo.jpg", "j");
  const auto upper = folder.write("PHOTO.PNG", "j");
  // This file exists under another root, so only its place can be the ground for refusing it.
  const auto outside = elsewhere.write("fon.tex", "f");
  const struct {
    const char* label;
    std::vector<fs::path> files;
    const char* reason;
  } cases[] = {
      {"two files, one entry", {png, tex}, "menu.pak/ad_big.png and menu.pak/ad_big.tex both make the entry 'menu.pak/ad_big'"},
      {"unknown extension", {jpeg}, "no entry kind for the extension .jpg"},
      {"extensions are exact", {upper}, "no entry kind for the extension .PNG"},
      {"outside the root", {outside}, "is not below"},
      {"the root itself", {folder.path()}, "is not below"},
      {"missing file", {folder.file("gone.tex")}, "cannot read"},
      {"invalid name", {folder.write("bad\xFFname.tex", "b")}, "not valid UTF-8"},
  };
  // Each case passes its own list, so the other files lying in the same folder play no part in its
  // result.
  for (const auto& c : cases) EXPECT_THAT(pack_error(folder.path(), c.files), HasSubstr(c.reason)) << c.label;
}

}  // namespace
}  // namespace engine
