// dots-page-sheet OUT.png SOURCE.svg ...
// Checks every page source strictly (structure, playability, and the safe area of the game's
// layout), prints what it finds, and draws all pages on one contact sheet. Exits with 1 when any
// page has an error.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/pages/contact_sheet.h"
#include "tools/pages/page_checks.h"
#include "tools/pages/safe_area_file.h"
#include "tools/pages/tool_files.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dots-page-sheet OUT.png SOURCE.svg ...\n");
    return 2;
  }
  const pages::SafeArea safe = pages::layout_safe_area();
  std::vector<pages::SheetPage> sheet;
  int failed = 0;
  for (int i = 2; i < argc; ++i) {
    pages::SheetPage page;
    page.name = std::filesystem::path(argv[i]).filename().string();
    const auto svg = pages::read_text_file(argv[i]);
    if (!svg) page.report.error("cannot read the file");
    else page.source = pages::read_page_source(*svg, page.report);
    if (page.source) page.report.append(pages::check_page_quality(*page.source, safe));
    std::fputs(page.report.text(argv[i]).c_str(), stdout);
    failed += page.report.ok() ? 0 : 1;
    sheet.push_back(std::move(page));
  }
  if (!pages::write_contact_sheet(argv[1], sheet)) {
    pages::release_text_caches();
    std::fprintf(stderr, "dots-page-sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%d page(s), %d with errors; sheet %s\n", argc - 2, failed, argv[1]);
  pages::release_text_caches();
  return failed == 0 ? 0 : 1;
}
