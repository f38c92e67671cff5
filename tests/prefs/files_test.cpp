#include "engine/files/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/prefs/failing_writes.h"
#include "tests/support/temp_folder.h"
#include "tests/support/temporary_files.h"
#include "tests/support/text_files.h"

namespace files = engine::files;

using testing_support::read_text;
using testing_support::temporary_files_beside;
using testing_support::write_text;

namespace {

struct LinesCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class SplitLines : public testing::TestWithParam<LinesCase> {};

TEST_P(SplitLines, EndsLinesAtLineFeedCarriageReturnOrBoth) {
  EXPECT_EQ(files::split_lines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, SplitLines,
    testing::Values(LinesCase{"empty", "", {}}, LinesCase{"no_ending", "a", {"a"}},
                    LinesCase{"line_feed", "a\nb\n", {"a", "b"}}, LinesCase{"carriage_return", "a\rb", {"a", "b"}},
                    LinesCase{"both", "a\r\nb\r\n", {"a", "b"}},
                    LinesCase{"line_feed_then_return_is_two_endings", "a\n\rb", {"a", "", "b"}},
                    LinesCase{"empty_lines_kept", "\n\nx", {"", "", "x"}},
                    LinesCase{"mixed", "a\rb\nc\r\nd", {"a", "b", "c", "d"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Files, AtomicWriteCreatesFoldersAndReplacesWholeFile) {
  testing_support::TempFolder dir;
  const std::string path = dir.file("a/b/c.txt");
  std::string error;
  ASSERT_TRUE(files::write_file_atomic(path, "first, longer contents", error)) << error;
  ASSERT_TRUE(files::write_file_atomic(path, "second", error)) << error;
  EXPECT_EQ(read_text(path), "second");
  EXPECT_TRUE(temporary_files_beside(path).empty());
}

class FailedAtomicWrite : public testing::TestWithParam<FailingWrite> {
 protected:
  void TearDown() override { GetParam().mend(path); }
  testing_support::TempFolder dir;
  const std::string path = dir.file("data.bin");
};

TEST_P(FailedAtomicWrite, LeavesTheOldFileWholeSaysWhyAndWorksOnceMended) {
  write_text(path, "old");
  GetParam().break_writes(path);
  std::string error;
  EXPECT_FALSE(files::write_file_atomic(path, "new", error));
  EXPECT_EQ(error, GetParam().described(path));
  EXPECT_EQ(read_text(path), "old");
  EXPECT_TRUE(temporary_files_beside(path).empty()) << "no temporary file left behind";

  GetParam().mend(path);
  ASSERT_TRUE(files::write_file_atomic(path, "new", error)) << error;
  EXPECT_EQ(read_text(path), "new");
  EXPECT_TRUE(temporary_files_beside(path).empty());
}

INSTANTIATE_TEST_SUITE_P(Table, FailedAtomicWrite, testing::ValuesIn(failing_writes()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Files, AtomicWriteOverAFolderFailsAndKeepsIt) {
  testing_support::TempFolder dir;
  const std::string path = dir.file("taken");
  std::filesystem::create_directories(path + "/inside");
  std::string error;
  EXPECT_FALSE(files::write_file_atomic(path, "x", error));
  EXPECT_TRUE(std::filesystem::is_directory(path + "/inside"));
  EXPECT_TRUE(temporary_files_beside(path).empty());
}

TEST(Files, MoveAsideTakesTheFirstFreeNumber) {
  testing_support::TempFolder dir;
  const std::string path = dir.file("store");
  std::string error;
  write_text(path, "one");
  EXPECT_EQ(files::move_aside(path, "damaged", error), path + ".damaged-1");
  write_text(path, "two");
  EXPECT_EQ(files::move_aside(path, "damaged", error), path + ".damaged-2");
  EXPECT_EQ(read_text(path + ".damaged-1"), "one");
  EXPECT_EQ(read_text(path + ".damaged-2"), "two");
  EXPECT_FALSE(files::exists(path));
}

TEST(Files, ReadingAMissingFileNamesIt) {
  std::string error;
  EXPECT_FALSE(files::read_file("/nonexistent/dots/file", error));
  EXPECT_NE(error.find("/nonexistent/dots/file"), std::string::npos);
}

TEST(Files, ParentFolder) {
  EXPECT_EQ(files::parent_folder("a/b/c"), "a/b");
  EXPECT_EQ(files::parent_folder("/c"), "/");
  EXPECT_EQ(files::parent_folder("c"), "");
}

}  // namespace
