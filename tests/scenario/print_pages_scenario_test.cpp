// Printing the pages with the real program: a PDF of 25 A4 pages that a PDF reader accepts, whose
// pages rasterise with the outline inside the margins; page lists choose pages; a bad list or a
// missing bundle is a clear message, exit status 2 or 1, and no file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/png_reader.h"
#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"

namespace {

using testing_support::run_dots;
using testing_support::TempFolder;

// The output of a shell command (the poppler tools of the project's packages).
std::string command_output(const std::string& command) {
  std::string out;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return out;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

std::string pdf_info(const std::string& pdf) { return command_output("pdfinfo '" + pdf + "'"); }

// The "Pages:" line of pdfinfo's answer; -1 when it has none.
int pdf_page_count(const std::string& info) {
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + std::string("Pages:").size());
}

TEST(PrintPages, EveryPageOnAnA4SheetOfItsOwn) {
  TempFolder dir;
  const std::string pdf = dir.file("pages.pdf");
  const auto r = run_dots({"--print-pages", pdf});
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string info = pdf_info(pdf);
  EXPECT_EQ(pdf_page_count(info), 25) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
  EXPECT_FALSE(std::filesystem::exists(pdf + ".part"));
}

TEST(PrintPages, ARasterisedPageHasItsOutlineWithinTheMargins) {
  TempFolder dir;
  const std::string pdf = dir.file("pages.pdf");
  ASSERT_EQ(run_dots({"--print-pages", pdf, "--with-dots", "--pages", "5"}).status, 0);
  constexpr int dpi = 50;
  command_output("pdftoppm -r " + std::to_string(dpi) + " -png -singlefile '" + pdf + "' '" + dir.file("page") + "'");
  const auto png = render_test::read_png(dir.file("page.png"));
  ASSERT_TRUE(png.ok());
  const int margin = int(15.0 / 25.4 * dpi) - 1;  // 15 mm, less a pixel of rounding
  int ink = 0, ink_in_margin = 0;
  for (int y = 0; y < png.height; ++y)
    for (int x = 0; x < png.width; ++x) {
      const bool dark = png.at(x, y)[0] < 128;
      ink += dark;
      ink_in_margin += dark && (x < margin || y < margin || x >= png.width - margin || y >= png.height - margin);
    }
  EXPECT_GT(ink, 1000) << "the outline and the dots are drawn";
  EXPECT_EQ(ink_in_margin, 0) << "nothing reaches into the margin";
}

TEST(PrintPages, PageListsChooseThePages) {
  TempFolder dir;
  const std::string pdf = dir.file("some.pdf");
  const auto r = run_dots({"--print-pages", pdf, "--with-dots", "--pages", "1,5-7"});
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(pdf_page_count(pdf_info(pdf)), 4);
}

TEST(PrintPages, ABadCommandLineOrAMissingBundleSaysSoAndWritesNothing) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {{"--pages", "0-3"}, 2, "--pages 0-3: there is no page 0 (pages are 1 to 25)"},
      {{"--pages", "7-5"}, 2, "the range 7-5 runs backwards"},
      {{"--pages", "x"}, 2, "'x' is not a page"},
      {{"--pages"}, 2, "--pages needs a value"},
      {{"--headless"}, 2, "'--headless' does not go with --print-pages"},
      {{"--assets", "/nonexistent"}, 1, "/nonexistent/page01.bndl"},
  };
  for (const auto& c : cases) {
    TempFolder dir;
    const std::string pdf = dir.file("pages.pdf");
    std::vector<std::string> args{"--print-pages", pdf};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto r = run_dots(args);
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(pdf)) << c.says;
    EXPECT_FALSE(std::filesystem::exists(pdf + ".part")) << c.says;
  }
}

}  // namespace
