/*
 * Reads the SVG fixtures from the source tree, runs the page reader and bundle builder on them and
 * decodes the results for the tests. Data goes from path to text to page source to bundle files,
 * from which a test picks one by entry name and reads it as text, mesh or texture. Reading,
 * building and decoding record a failure with EXPECT and then return an empty value, so the
 * calling test keeps running. The finished bundles stay in a static map, which keeps references
 * and pointers into them valid between calls.
 */
#include "tests/pages/page_fixtures.h"

#include <gtest/gtest.h>

#include <map>

#include "tools/pages/atlas_layout.h"
#include "tools/pages/tool_files.h"

namespace pages_test {

std::string fixture_path(const std::string& name) {
  return std::string(DOTS_SOURCE_DIR) + "/tests/pages/fixtures/" + name;
}

std::string fixture_text(const std::string& name) {
  const auto text = pages::read_text_file(fixture_path(name));
  EXPECT_TRUE(text) << fixture_path(name);
  return text.value_or("");
}

pages::PageSource fixture_page(const std::string& name) {
  pages::PageReport report;
  const auto page = pages::read_page_source(fixture_text(name), report);
  EXPECT_TRUE(page) << report.text(name);
  // A warning fails the test too, so fixtures must be free of stray content as well as errors.
  EXPECT_TRUE(report.warnings.empty()) << report.text(name);
  return page.value_or(pages::PageSource{});
}

const std::vector<pages::PageFile>& fixture_files(const std::string& name) {
  // Adding to a std::map does not move its other elements, so references handed out earlier
  // survive later calls. A failed build is stored as an empty list; later calls return that
  // without reporting again.
  static std::map<std::string, std::vector<pages::PageFile>> made;
  if (const auto it = made.find(name); it != made.end()) return it->second;
  pages::PageReport report;
  const auto files = pages::build_page_files(fixture_page(name), report);
  EXPECT_TRUE(files) << report.text(name);
  return made[name] = files.value_or(std::vector<pages::PageFile>{});
}

// The entry is the name without extension: "region1", not "region1.mesh". The pointer leads into
// the given vector and lasts no longer than it; without a match it is null.
const pages::PageFile* find_file(const std::vector<pages::PageFile>& files, const std::string& entry) {
  for (const auto& f : files)
    if (f.entry == entry) return &f;
  return nullptr;
}

// Both "a\nb\n" and "a\nb" give a and b, and an empty text gives no lines.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n') lines.push_back(text.substr(start, i - start)), start = i + 1;
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string> fields_of(const std::string& line) {
  // Starting with one field makes an empty line one empty field, and "1\t" two fields, the second
  // empty.
  std::vector<std::string> fields(1);
  for (char c : line)
    if (c == '\t') fields.emplace_back();
    else fields.back() += c;
  return fields;
}

std::string text_of(const pages::PageFile& file) { return {file.content.begin(), file.content.end()}; }

engine::MeshData mesh_of(const pages::PageFile& file) {
  std::string error;
  const auto mesh = engine::decode_mesh(file.content.data(), file.content.size(), &error);
  EXPECT_TRUE(mesh) << file.entry << ": " << error;
  return mesh.value_or(engine::MeshData{});
}

engine::TextureData texture_of(const pages::PageFile& file) {
  std::string error;
  const auto t = engine::decode_texture(file.content.data(), file.content.size(), &error);
  EXPECT_TRUE(t) << file.entry << ": " << error;
  return t.value_or(engine::TextureData{});
}

// Takes the last byte of the texel: the only byte in a one-byte format, the alpha in RGBA. With a
// cell from 0 to 0.5 in a texture 1024 wide, a point at uv.x 0.5 gives u = 0.25 and column 256. A
// u of exactly 1 would fall one past the row, so points must lie inside the picture.
int coverage_at(const engine::TextureData& t, const pages::AtlasRect& cell, pages::Point svg) {
  const pages::Point uv = pages::picture_uv(svg);
  const double u = cell.left + uv.x * (cell.right - cell.left), v = cell.bottom + uv.y * (cell.top - cell.bottom);
  const auto x = static_cast<std::size_t>(u * t.width), y = static_cast<std::size_t>(v * t.height);
  return t.pixels[(y * t.width + x) * engine::bytes_per_pixel(t.format) + (engine::bytes_per_pixel(t.format) - 1)];
}

}  // namespace pages_test
