/*
 * Turns a parsed page into the complete list of files for its bundle. Texts, meshes and pictures
 * are made first, with failures gathered in the caller's report; the digest is then taken over all
 * of them and added as the last file before sorting.
 */
#include "tools/pages/page_bundle.h"

#include <algorithm>

#include "engine/assets/mesh_file.h"
#include "engine/render/mip_levels.h"
#include "tools/pages/line_pictures.h"
#include "tools/pages/page_text_files.h"
#include "tools/pages/region_mesh.h"

namespace pages {
namespace {

std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }
std::vector<std::uint8_t> texture_file(engine::TextureData picture) {
  return engine::encode_texture(engine::mip_chain(std::move(picture)));
}

}  // namespace

std::optional<std::vector<PageFile>> build_page_files(const PageSource& page, PageReport& report) {
  std::vector<PageFile> files;
  files.push_back({"line", ".txt", bytes_of(dot_file_text(page))});
  files.push_back({"model", ".txt", bytes_of(region_file_text(page))});
  for (const auto& region : page.regions) {
    std::string error;
    const auto mesh = triangulate_region(region, &error);
    if (!mesh) {
      // The loop goes on after a bad region, so one run reports all regions that fail.
      report.error("region " + std::to_string(region.number) + ": " + error);
      continue;
    }
    files.push_back({region_mesh_name(region.number), ".mesh", engine::encode_mesh(*mesh)});
  }
  files.push_back({"s1p2k", ".tex", texture_file(line_sheet(page, 0))});
  files.push_back({"s2p2k", ".tex", texture_file(line_sheet(page, 1))});
  std::string error;
  if (auto outline = outline_sheet(page, &error)) files.push_back({"s3p1k", ".tex", texture_file(std::move(*outline))});
  else report.error(error);
  // Also catches errors that were in `report` before the call, so callers must pass one without
  // errors to get files.
  if (!report.ok()) return std::nullopt;

  Entries entries;
  // The digest covers names and contents, not extensions, and is computed before its own entry
  // joins the list.
  for (const auto& f : files) entries[f.entry] = f.content;
  files.push_back({digest_entry, ".txt", bytes_of(page_digest(entries))});
  // Names compare as text, so "region10" comes before "region3".
  std::sort(files.begin(), files.end(), [](const PageFile& a, const PageFile& b) { return a.entry < b.entry; });
  return files;
}

}  // namespace pages
