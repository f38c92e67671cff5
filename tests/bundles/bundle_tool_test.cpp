// The dots-bundle program as the build runs it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/bundles/bundle.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// Single quotes keep spaces in a path from splitting it into several arguments, and the error
// output is dropped so expected refusals do not clutter the test log. How std::system encodes a
// failing status depends on the platform, so callers compare only with 0.
int run_tool(const std::vector<fs::path>& args) {
  std::string command = DOTS_BUNDLE_TOOL;
  for (const auto& a : args) command += " '" + a.string() + "'";
  command += " 2>/dev/null";
  return std::system(command.c_str());
}

// Binary mode keeps the bytes unchanged on every platform. A file that cannot be opened reads as
// empty.
std::vector<std::uint8_t> read_all(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BundleTool, PacksListedFilesOrAWholeFolder) {
  TempFolder folder;
  const auto gen = folder.file("gen/app");
  const auto fon = folder.write("gen/app/fon.tex", "background");
  const auto rate = folder.write("gen/app/rate.tex", "rating");
  const auto listed = folder.file("assets/app.bndl");
  const auto whole = folder.file("whole.bndl");
  // The arguments are the bundle to write, the root, then the files; with no files, as in the next
  // run, the whole root is packed.
  ASSERT_EQ(run_tool({listed, gen, fon, rate}), 0);
  ASSERT_EQ(run_tool({whole, gen}), 0);

  const auto bundle = Bundle::parse(read_all(listed));
  ASSERT_TRUE(bundle);
  // Names start below the root that was passed, so gen/app/fon.tex becomes "fon".
  EXPECT_EQ(bundle->names(), (std::vector<std::string_view>{"fon", "rate"}));
  EXPECT_EQ(read_all(whole), read_all(listed));
}

TEST(BundleTool, AFailedRunLeavesTheOldBundleAndNoPartialFile) {
  TempFolder folder;
  const auto out = folder.file("app.bndl");
  folder.write("gen/fon.tex", "background");
  ASSERT_EQ(run_tool({out, folder.file("gen")}), 0);
  const auto before = read_all(out);

  // Now fon.tex and fon.png both make the entry "fon", so the second run must fail with a good
  // bundle already in place.
  folder.write("gen/fon.png", "a second background");
  EXPECT_NE(run_tool({out, folder.file("gen")}), 0);
  EXPECT_EQ(read_all(out), before);
  // The iterator does not descend into gen/, so a leftover temporary file beside the bundle would
  // make the count 3.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2) << "only gen/ and app.bndl";
}

TEST(BundleTool, RefusesAWrongCommandLine) {
  TempFolder folder;
  EXPECT_NE(run_tool({}), 0);
  EXPECT_NE(run_tool({folder.file("x.bndl")}), 0);
  EXPECT_NE(run_tool({folder.file("x.bndl"), folder.file("no-such-folder")}), 0);
  EXPECT_FALSE(fs::exists(folder.file("x.bndl")));
}

}  // namespace
}  // namespace engine
