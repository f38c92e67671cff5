// dots-page-sheet [--spacing-pending=LIST] OUT.png SOURCE.svg ...
// Checks every page source strictly (structure and playability), prints what it finds, and draws
// all pages on one contact sheet. Exits with 1 when any page has an error. LIST names the pages
// (file names, one a line) still to be redrawn for the dot spacing: their too-close dots are warned
// about, not refused.
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/pages/contact_sheet.h"
#include "tools/pages/page_checks.h"
#include "tools/pages/tool_files.h"

namespace {

constexpr std::string_view pending_option = "--spacing-pending=";

std::set<std::string> pending_pages(const std::string& list_file) {
  std::set<std::string> names;
  const auto text = pages::read_text_file(list_file);
  if (!text) {
    std::fprintf(stderr, "dots-page-sheet: cannot read %s\n", list_file.c_str());
    return names;
  }
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] != '#') names.insert(line);
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  std::set<std::string> pending;
  if (argc > 1 && std::string_view(argv[1]).substr(0, pending_option.size()) == pending_option) {
    pending = pending_pages(argv[1] + pending_option.size());
    --argc;
    ++argv;
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: dots-page-sheet OUT.png SOURCE.svg ...\n");
    return 2;
  }
  std::vector<pages::SheetPage> sheet;
  int failed = 0;
  for (int i = 2; i < argc; ++i) {
    pages::SheetPage page;
    page.name = std::filesystem::path(argv[i]).filename().string();
    const auto svg = pages::read_text_file(argv[i]);
    if (!svg) page.report.error("cannot read the file");
    else page.source = pages::read_page_source(*svg, page.report);
    if (page.source) page.report.append(pages::check_page_quality(*page.source, pending.count(page.name) > 0));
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
