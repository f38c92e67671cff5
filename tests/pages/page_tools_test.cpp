// The page tools as the build runs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tests/pages/page_fixtures.h"
#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"
#include "tools/pages/safe_area_file.h"
#include "tools/pages/tool_files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

// The command goes through a shell and its output is dropped. The result is the raw status of
// std::system, in which 0 is success but an exit code of 1 shows up as 256, so it must not be
// compared with plain exit codes. Paths are not quoted and must not contain spaces.
int run(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

TEST(PageTool, WritesTheSameFilesTwice) {
  // Two separate folders, so the second run cannot find or reuse files of the first.
  const TempFolder a, b;
  const std::string svg = pages_test::fixture_path("ring.svg");
  ASSERT_EQ(run(std::string(DOTS_PAGE_TOOL) + " " + svg + " " + a.path() + " --regions 1,2"), 0);
  ASSERT_EQ(run(std::string(DOTS_PAGE_TOOL) + " " + svg + " " + b.path() + " --regions 1,2"), 0);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(a.path())) names.push_back(e.path().filename().string());
  // directory_iterator gives the files in no fixed order, so the names are sorted before
  // comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"crc.txt", "line.txt", "model.txt", "region1.mesh", "region2.mesh",
                                             "s1p2k.tex", "s2p2k.tex", "s3p1k.tex"}));
  // read_text_file returns an optional, so a file absent from the second folder compares unequal
  // to the contents in the first.
  for (const auto& n : names) EXPECT_EQ(pages::read_text_file(a.file(n)), pages::read_text_file(b.file(n))) << n;
}

TEST(PageTool, RefusesASourceWhoseRegionsTheBuildDidNotExpect) {
  const TempFolder out;
  // The ring has regions 1 and 2 only. The list given by the build must match the source, or a
  // page could lack a mesh that the build counts on.
  EXPECT_NE(run(std::string(DOTS_PAGE_TOOL) + " " + pages_test::fixture_path("ring.svg") + " " + out.path() +
                " --regions 1,2,3"), 0);
  EXPECT_NE(run(std::string(DOTS_PAGE_TOOL) + " /no/such/page.svg " + out.path()), 0);
}

TEST(PageSheetTool, ChecksAndDrawsThePages) {
  const TempFolder folder;
  const std::string png = folder.file("sheet.png");
  EXPECT_EQ(run(std::string(DOTS_PAGE_SHEET_TOOL) + " " + png + " " + pages_test::fixture_path("safe.svg")), 0);
  // A sheet with pages drawn on it is larger than this, so an empty or cut-off file fails.
  EXPECT_GT(fs::file_size(png), 1000u);
  const std::string broken = folder.file("page01.svg");
  // Well-formed XML, but without title or groups, so it is the page reader that has to refuse it
  // and not the XML parser.
  ASSERT_TRUE(pages::write_file(broken, std::string("<svg/>")));
  // 256 is exit code 1 as std::system reports it. Asking for that value, and not just for
  // non-zero, tells an orderly refusal from a crash.
  EXPECT_EQ(run(std::string(DOTS_PAGE_SHEET_TOOL) + " " + png + " " + broken), 256);
}

// Both checkers, the build's and the stand-alone one, refuse the same faults with a clear message.
TEST(PageCheckers, RefuseArtUnderAPotAndDotsTooClose) {
  const std::string stand_alone = std::string(DOTS_SOURCE_DIR) + "/tools/pagecheck/check_pages.py";
  // Both programs must print these texts word for word, numbers to two decimals included. A change
  // of wording or rounding in one checker has to be made in the other and here.
  const struct {
    const char* fixture;
    const char* message;
  } cases[] = {
      {"under-a-pot.svg", "region 1 at (1.00, 12.00) reaches 4.15 beyond the safe area's left edge"},
      {"too-close.svg", "dots 1 and 5 are 4.00 apart (at least 5.12)"},
  };
  const TempFolder folder;
  for (const auto& c : cases) {
    const std::string svg = pages_test::fixture_path(c.fixture);
    // run_program is used in place of run because the output is needed along with the status.
    const auto build = testing_support::run_program(DOTS_PAGE_SHEET_TOOL, {folder.file("sheet.png"), svg});
    EXPECT_NE(build.status, 0) << c.fixture;
    EXPECT_NE(build.output.find(c.message), std::string::npos) << c.fixture << ":\n" << build.output;
    const auto alone = testing_support::run_program("python3", {stand_alone, svg});
    EXPECT_NE(alone.status, 0) << c.fixture;
    EXPECT_NE(alone.output.find(c.message), std::string::npos) << c.fixture << ":\n" << alone.output;
  }
  // A good page must still pass; otherwise a script that fails on everything, or cannot start,
  // would satisfy the status checks above.
  EXPECT_EQ(testing_support::run_program("python3", {stand_alone, pages_test::fixture_path("safe.svg")}).status, 0);
}

// The file the drawing kit and the stand-alone checker read is the layout's own safe area.
TEST(SafeAreaFile, IsInStepWithTheGamesLayout) {
  const std::string file = std::string(DOTS_SOURCE_DIR) + "/assets/pages/safe-area.txt";
  const auto text = pages::read_text_file(file);
  ASSERT_TRUE(text) << file;
  // The whole text is compared, so a change of the layout or of the number format fails here until
  // the stored file is written again.
  EXPECT_EQ(*text, pages::safe_area_text(pages::layout_safe_area()))
      << "run build/tools-build/pages/dots-safe-area " << file << " and redraw the pages that no longer fit";
  // The tool prints the safe area when called without arguments, and that output must equal the
  // stored file byte for byte.
  const auto tool = testing_support::run_program(DOTS_SAFE_AREA_TOOL, {});
  EXPECT_EQ(tool.output, *text);
}

TEST(SafeAreaFile, ReadsOneLineOfFourNumbersAndRefusesAnythingElse) {
  // Lines starting with # are skipped. The first number is the left edge and the fourth the top.
  // "3 2 1 4" has the right number of values, but its third is smaller than its first, so it is
  // refused as well.
  const auto read = pages::parse_safe_area("# comment\n1 2 3 4\n");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->left, 1);
  EXPECT_EQ(read->top, 4);
  for (const char* bad : {"", "# only a comment\n", "1 2 3\n", "1 2 3 4 5\n", "3 2 1 4\n", "a b c d\n"})
    EXPECT_FALSE(pages::parse_safe_area(bad)) << bad;
}

TEST(DigestsTool, RefusesADigestFileOfTheWrongLength) {
  const TempFolder dir;
  const std::string digest = dir.file("crc.txt"), table = dir.file("t.cpp");
  // Five characters are refused, while the 32 written further down are accepted and must appear
  // unchanged in the generated table.
  ASSERT_TRUE(pages::write_file(digest, std::string("short")));
  EXPECT_NE(run(std::string(DOTS_PAGE_DIGESTS_TOOL) + " " + table + " 11 1=" + digest), 0);
  ASSERT_TRUE(pages::write_file(digest, std::string(32, 'c')));
  EXPECT_EQ(run(std::string(DOTS_PAGE_DIGESTS_TOOL) + " " + table + " 11 1=" + digest), 0);
  EXPECT_NE(pages::read_text_file(table)->find(std::string(32, 'c')), std::string::npos);
}

TEST(ToolFiles, PageNumbersComeFromTheFileName) {
  // The folder is ignored. The name needs exactly two digits from 01 to 25 and the extension .svg,
  // so page7.svg fails for its single digit and page00 and page26 for their range.
  EXPECT_EQ(pages::page_number_of("assets/pages/page07.svg"), 7);
  EXPECT_EQ(pages::page_number_of("page25.svg"), 25);
  for (const char* bad : {"page00.svg", "page26.svg", "page7.svg", "page07.png", "cat.svg"})
    EXPECT_FALSE(pages::page_number_of(bad)) << bad;
}

}  // namespace
