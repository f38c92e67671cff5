// dots-page SOURCE.svg OUT_DIR [--regions N,N,...]
// Writes every file of one page bundle into OUT_DIR. With --regions, the build's list of the
// region numbers it expects must match the source.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/pages/page_bundle.h"
#include "tools/pages/tool_files.h"

namespace {

// Joins the numbers with commas in the order `page.regions` holds them. The result is compared as
// text, so the list 1,2,3 matches neither 2,1,3 nor the same numbers with spaces between them.
std::string region_list(const pages::PageSource& page) {
  std::string s;
  for (const auto& r : page.regions) {
    if (!s.empty()) s += ',';
    s += std::to_string(r.number);
  }
  return s;
}

int usage() {
  std::fprintf(stderr, "usage: dots-page SOURCE.svg OUT_DIR [--regions N,N,...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) return usage();
  const std::string source = argv[1], out_dir = argv[2];
  if (argc == 5 && std::string(argv[3]) != "--regions") return usage();
  const auto svg = pages::read_text_file(source);
  if (!svg) {
    std::fprintf(stderr, "%s: cannot read the file\n", source.c_str());
    return 1;
  }
  pages::PageReport report;
  const auto page = pages::read_page_source(*svg, report);
  // A mismatch is recorded like any other error in the source, so it stops the build below.
  if (page && argc == 5 && region_list(*page) != argv[4])
    report.error("regions " + region_list(*page) + " differ from the build's list " + argv[4] +
                 " (re-run cmake)");
  // Building can add errors of its own to `report`, so the report is printed after it. A source
  // that already has errors is not built.
  const auto files = page && report.ok() ? pages::build_page_files(*page, report) : std::nullopt;
  std::fputs(report.text(source).c_str(), stderr);
  // Leaving here, before the directory is made, means that a page with errors writes nothing.
  if (!files || !report.ok()) return 1;
  std::filesystem::create_directories(out_dir);
  for (const auto& f : *files) {
    const std::string path = out_dir + "/" + f.entry + f.extension;
    if (!pages::write_file(path, f.content)) {
      std::fprintf(stderr, "%s: cannot write\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
