// dots-page-thumbs OUT_DIR [--ads AD_DIR] [pageNN.svg ...]
// Writes the thumbnail atlases pages_c.tex and pages_w.tex of the pages menu into OUT_DIR, and with
// --ads the cross-promotion's picture sheets ad_big.tex and ad_small.tex into AD_DIR.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/render/mip_levels.h"
#include "tools/pages/ad_sheets.h"
#include "tools/pages/thumbnails.h"
#include "tools/pages/tool_files.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dots-page-thumbs OUT_DIR [--ads AD_DIR] [pageNN.svg ...]\n");
    return 2;
  }
  int first_page = 2;
  std::string ad_dir;
  // argv[3] exists only when argc is above 3, so that is tested before the directory is taken; the
  // sources then start at index 4 instead of 2.
  if (argc > 3 && std::string(argv[2]) == "--ads") {
    ad_dir = argv[3];
    first_page = 4;
  }
  std::map<int, pages::PageSource> sources;
  bool ok = true;
  // All sources are read and reported before giving up, so one run shows the errors of every file.
  for (int i = first_page; i < argc; ++i) {
    const auto number = pages::page_number_of(argv[i]);
    const auto svg = pages::read_text_file(argv[i]);
    pages::PageReport report;
    if (!number) report.error("the file name is not page01.svg ... page25.svg");
    if (!svg) report.error("cannot read the file");
    // Without a page number or a text there is nothing to parse, and the errors above already say
    // why.
    const auto page = number && svg ? pages::read_page_source(*svg, report) : std::nullopt;
    std::fputs(report.text(argv[i]).c_str(), stderr);
    // When two files carry the same page number, emplace keeps the first.
    if (!page) ok = false;
    else sources.emplace(*number, *page);
  }
  // Nothing is written unless every source gave a page.
  if (!ok) return 1;
  const std::string out_dir = argv[1];
  std::filesystem::create_directories(out_dir);
  const std::pair<pages::ThumbnailLook, const char*> atlases[] = {{pages::ThumbnailLook::coloured, "pages_c.tex"},
                                                                  {pages::ThumbnailLook::white, "pages_w.tex"}};
  for (const auto& [look, name] : atlases) {
    std::string error;
    auto atlas = pages::thumbnail_atlas(sources, look, &error);
    // Moving from `*atlas` leaves the optional itself engaged, so in the message `atlas` still
    // tells a failed write from an atlas that could not be made, the case where `error` holds the
    // reason.
    if (!atlas || !pages::write_file(out_dir + "/" + name, engine::encode_texture(engine::mip_chain(std::move(*atlas))))) {
      std::fprintf(stderr, "%s: %s\n", name, atlas ? "cannot write" : error.c_str());
      return 1;
    }
  }
  if (ad_dir.empty()) return 0;
  std::filesystem::create_directories(ad_dir);
  const std::pair<const ad_sheet::Sheet*, const char*> sheets[] = {{&ad_sheet::big, "ad_big.tex"},
                                                                   {&ad_sheet::small, "ad_small.tex"}};
  // The ad sheets are drawn from the same sources, once both atlases are written.
  for (const auto& [sheet, name] : sheets) {
    std::string error;
    auto image = pages::ad_sheet_image(sources, *sheet, &error);
    if (!image || !pages::write_file(ad_dir + "/" + name, engine::encode_texture(engine::mip_chain(std::move(*image))))) {
      std::fprintf(stderr, "%s: %s\n", name, image ? "cannot write" : error.c_str());
      return 1;
    }
  }
  return 0;
}
