/*
 * Exercises the file layer on real files: splitting lines, writing a file whole or not at all,
 * clearing what unfinished saves left, moving a file aside and finding a parent folder. The write
 * tests lay out a temporary folder, call the layer, then check the target, the error text and what
 * lies beside it. Tables drive the cases with many variants. A simulated failure lives in the file
 * layer, outside the test object, so whoever starts one must also end it.
 */
#include "engine/files/files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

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

// An ending closes the line before it, so a final one adds no empty line: "a\nb\n" gives two
// lines, not three. A return followed by a feed counts once, the other order twice: in "a\n\rb"
// the feed ends "a", the return ends an empty line, and "b" is the rest.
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
  // Neither a nor a/b exists yet, so this write has to create both. These contents are longer than
  // the next ones: writing over them in place without shortening the file would leave their tail
  // after "second".
  ASSERT_TRUE(files::write_file_atomic(path, "first, longer contents", error)) << error;
  ASSERT_TRUE(files::write_file_atomic(path, "second", error)) << error;
  EXPECT_EQ(read_text(path), "second");
  EXPECT_TRUE(temporary_files_beside(path).empty());
}

class FailedAtomicWrite : public testing::TestWithParam<FailingWrite> {
 protected:
  // Runs even when an ASSERT ends the test early, so a simulated failure cannot leak into the next
  // test. After a test that mended for itself, this merely clears the simulation again.
  void TearDown() override { GetParam().mend(path); }
  // Declared before path, whose initialiser uses it; members are initialised in the order of
  // declaration.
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

// What may already lie where a save puts its temporary file: the save writes its own new file,
// never into something that is there, nor through a link out of the data folder.
struct TakenName {
  const char* name;
  // Puts something where the save may want its temporary file; outside is what a planted link
  // points to. A plain function pointer is enough because the table's lambdas capture nothing.
  void (*make)(const std::string& path, const std::string& outside);
};

void PrintTo(const TakenName& t, std::ostream* os) { *os << t.name; }

class TakenTemporaryName : public testing::TestWithParam<TakenName> {
 protected:
  testing_support::TempFolder dir;
  const std::string path = dir.file("data.bin");
  const std::string outside = dir.file("elsewhere.txt");
};

TEST_P(TakenTemporaryName, IsNeverWrittenThrough) {
  // Known text goes in first: a save that opened a planted link and wrote through it would turn
  // this into "saved".
  write_text(outside, "not the game's");
  GetParam().make(path, outside);
  std::string error;
  ASSERT_TRUE(files::write_file_atomic(path, "saved", error)) << error;
  EXPECT_EQ(read_text(path), "saved");
  EXPECT_EQ(read_text(outside), "not the game's");
}

// The temporary names this program may pick: its process id and a counter, which counts every save
// of the test program, so a generous bound.
void for_next_names(const std::string& path, const std::function<void(const std::string&)>& take) {
  // Earlier tests may have moved the counter on, so its value is unknown here and numbers 0 to
  // 4095 are covered. This holds only while the test process has used fewer numbers than that.
  constexpr int kNamesTaken = 4096;
  for (int n = 0; n < kNamesTaken; ++n)
    take(path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TakenTemporaryName,
    testing::Values(
        TakenName{"link_at_the_fixed_name_of_earlier_builds",
                  [](const std::string& path, const std::string& outside) {
                    std::filesystem::create_symlink(outside, path + ".tmp");
                  }},
        TakenName{"folder_at_the_fixed_name_of_earlier_builds",
                  [](const std::string& path, const std::string&) { std::filesystem::create_directory(path + ".tmp"); }},
        TakenName{"links_and_folders_at_every_other_name_this_program_may_pick",
                  [](const std::string& path, const std::string& outside) {
                    // Counts in step with the names: 0, 4, 8 become links, 2, 6, 10 become
                    // folders, and odd numbers stay free. A save that meets a taken name can
                    // therefore succeed with the next number.
                    int n = 0;
                    for_next_names(path, [&](const std::string& name) {
                      if (n % 4 == 0) std::filesystem::create_symlink(outside, name);
                      if (n % 4 == 2) std::filesystem::create_directory(name);
                      ++n;
                    });
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Files, WhenEveryNameIsTakenTheSaveFailsWithoutWritingThroughALink) {
  testing_support::TempFolder dir;
  const std::string path = dir.file("data.bin"), outside = dir.file("elsewhere.txt");
  write_text(outside, "not the game's");
  // Here no number in the range stays free, so the save must give up rather than reuse a link.
  for_next_names(path, [&](const std::string& name) { std::filesystem::create_symlink(outside, name); });
  std::string error;
  EXPECT_FALSE(files::write_file_atomic(path, "saved", error));
  EXPECT_NE(error.find("cannot create the temporary file of " + path), std::string::npos) << error;
  EXPECT_EQ(read_text(outside), "not the game's");
  EXPECT_FALSE(files::exists(path));
}

// Leftovers of saves that never finished, and names that only look like them.
struct Leftover {
  const char* name;
  std::string suffix;  // after the file's name
  bool folder;
  // Both counts at zero mean that the name is neither removed nor reported.
  int cleared;
  int skipped;
};

void PrintTo(const Leftover& l, std::ostream* os) { *os << l.name; }

// No program runs with this process id.
constexpr const char* kStoppedProgram = "2147483647";

class LeftoverTemporary : public testing::TestWithParam<Leftover> {};

TEST_P(LeftoverTemporary, IsClearedOnlyWhenNoRunningProgramOwnsItAndNeverFollowed) {
  testing_support::TempFolder dir;
  const std::string path = dir.file("data.bin"), leftover = path + GetParam().suffix;
  if (GetParam().folder) {
    std::filesystem::create_directories(leftover + "/inside");
  } else {
    write_text(leftover, "half a save");
  }
  const auto found = files::clear_leftover_temporaries(path);
  EXPECT_EQ(found.cleared, GetParam().cleared);
  EXPECT_EQ(found.skipped, GetParam().skipped);
  EXPECT_EQ(files::exists(leftover), GetParam().cleared == 0);
}

// Process 1 runs on any Unix-like system, so its temporary file stays and is not counted. A folder
// under a leftover's name is reported as skipped, not removed. The suffix that begins with x makes
// data.binx.tmp-..., a leftover of another file, data.binx.
INSTANTIATE_TEST_SUITE_P(
    Table, LeftoverTemporary,
    testing::Values(Leftover{"file_of_a_stopped_program", std::string(".tmp-") + kStoppedProgram + "-3", false, 1, 0},
                    Leftover{"folder_of_a_stopped_program", std::string(".tmp-") + kStoppedProgram + "-3", true, 0, 1},
                    Leftover{"file_at_the_fixed_name_of_earlier_builds", ".tmp", false, 1, 0},
                    Leftover{"folder_at_the_fixed_name_of_earlier_builds", ".tmp", true, 0, 1},
                    Leftover{"file_of_a_running_program", ".tmp-1-0", false, 0, 0},
                    Leftover{"no_counter", std::string(".tmp-") + kStoppedProgram + "-", false, 0, 0},
                    Leftover{"letters_for_a_process", ".tmp-x-1", false, 0, 0},
                    Leftover{"another_files_leftover", std::string("x.tmp-") + kStoppedProgram + "-1", false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Files, ALinkLeftOverIsRemovedAndWhatItPointsToKept) {
  testing_support::TempFolder dir;
  const std::string path = dir.file("data.bin"), outside = dir.file("elsewhere.txt");
  write_text(outside, "not the game's");
  std::filesystem::create_symlink(outside, path + ".tmp-" + kStoppedProgram + "-0");
  std::filesystem::create_symlink(outside, path + ".tmp");
  // One link has a stopped program's numbered name, the other the fixed name, hence two. Only the
  // links themselves may go; following them would reach the outside file.
  EXPECT_EQ(files::clear_leftover_temporaries(path).cleared, 2);
  EXPECT_TRUE(temporary_files_beside(path).empty());
  EXPECT_EQ(read_text(outside), "not the game's");
}

TEST(Files, MoveAsideTakesTheFirstFreeNumber) {
  testing_support::TempFolder dir;
  const std::string path = dir.file("store");
  std::string error;
  write_text(path, "one");
  EXPECT_EQ(files::move_aside(path, "damaged", error), path + ".damaged-1");
  write_text(path, "two");
  // The first call took number 1, so the same label moves on to 2 and the earlier copy keeps its
  // contents.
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
  // The root is a case of its own: cutting "/c" before its slash would leave nothing, yet the
  // result must be "/".
  EXPECT_EQ(files::parent_folder("/c"), "/");
  EXPECT_EQ(files::parent_folder("c"), "");
}

}  // namespace
