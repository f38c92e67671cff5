// The page tools as the build runs them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "tests/pages/page_fixtures.h"
#include "tools/pages/tool_files.h"

namespace {

namespace fs = std::filesystem;

int run(const std::string& command) { return std::system((command + " > /dev/null 2>&1").c_str()); }

fs::path scratch(const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / ("dots-pages-test-" + std::to_string(::getpid())) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

TEST(PageTool, WritesTheSameFilesTwice) {
  const fs::path a = scratch("a"), b = scratch("b");
  const std::string svg = pages_test::fixture_path("ring.svg");
  ASSERT_EQ(run(std::string(DOTS_PAGE_TOOL) + " " + svg + " " + a.string() + " --regions 1,2"), 0);
  ASSERT_EQ(run(std::string(DOTS_PAGE_TOOL) + " " + svg + " " + b.string() + " --regions 1,2"), 0);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(a)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"crc.txt", "line.txt", "model.txt", "region1.mesh", "region2.mesh",
                                             "s1p2k.tex", "s2p2k.tex", "s3p1k.tex"}));
  for (const auto& n : names)
    EXPECT_EQ(pages::read_text_file((a / n).string()), pages::read_text_file((b / n).string())) << n;
}

TEST(PageTool, RefusesASourceWhoseRegionsTheBuildDidNotExpect) {
  const fs::path out = scratch("c");
  EXPECT_NE(run(std::string(DOTS_PAGE_TOOL) + " " + pages_test::fixture_path("ring.svg") + " " + out.string() +
                " --regions 1,2,3"), 0);
  EXPECT_NE(run(std::string(DOTS_PAGE_TOOL) + " /no/such/page.svg " + out.string()), 0);
}

TEST(PageSheetTool, ChecksAndDrawsThePages) {
  const fs::path png = scratch("d") / "sheet.png";
  EXPECT_EQ(run(std::string(DOTS_PAGE_SHEET_TOOL) + " " + png.string() + " " + pages_test::fixture_path("ring.svg") + " " +
                pages_test::fixture_path("shapes.svg")), 0);
  EXPECT_GT(fs::file_size(png), 1000u);
  const fs::path broken = scratch("e") / "page01.svg";
  ASSERT_TRUE(pages::write_file(broken.string(), std::string("<svg/>")));
  EXPECT_EQ(run(std::string(DOTS_PAGE_SHEET_TOOL) + " " + png.string() + " " + broken.string()), 256);
}

TEST(DigestsTool, RefusesADigestFileOfTheWrongLength) {
  const fs::path dir = scratch("f");
  ASSERT_TRUE(pages::write_file((dir / "crc.txt").string(), std::string("short")));
  EXPECT_NE(run(std::string(DOTS_PAGE_DIGESTS_TOOL) + " " + (dir / "t.cpp").string() + " 11 1=" + (dir / "crc.txt").string()), 0);
  ASSERT_TRUE(pages::write_file((dir / "crc.txt").string(), std::string(32, 'c')));
  EXPECT_EQ(run(std::string(DOTS_PAGE_DIGESTS_TOOL) + " " + (dir / "t.cpp").string() + " 11 1=" + (dir / "crc.txt").string()), 0);
  EXPECT_NE(pages::read_text_file((dir / "t.cpp").string())->find(std::string(32, 'c')), std::string::npos);
}

TEST(ToolFiles, PageNumbersComeFromTheFileName) {
  EXPECT_EQ(pages::page_number_of("assets/pages/page07.svg"), 7);
  EXPECT_EQ(pages::page_number_of("page25.svg"), 25);
  for (const char* bad : {"page00.svg", "page26.svg", "page7.svg", "page07.png", "cat.svg"})
    EXPECT_FALSE(pages::page_number_of(bad)) << bad;
}

}  // namespace
