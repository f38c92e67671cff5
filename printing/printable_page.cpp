/*
 * Opens a page's bundle, decodes the outline sheet and cuts the picture area out of it, then
 * parses the dot text and moves its points to the printed page's coordinates. Both the outline and
 * the dots must be read for a page to be returned; the first step that fails sets the error and
 * ends the read.
 */
#include "printing/printable_page.h"

#include <cmath>

#include "engine/assets/texture_file.h"
#include "engine/bundles/bundle.h"
#include "engine/files/file_bytes.h"
#include "puzzle/page_loader.h"
#include "puzzle/page_regions.h"
#include "puzzle/page_text.h"
#include "toolkit/atlas/atlas_s3p1k.h"
#include "toolkit/atlas/page_area.h"

namespace printing {
namespace {

// The atlas rectangle's texels of the sheet, top row first.
bool crop_outline(const engine::TextureData& sheet, PrintablePage& out) {
  if (sheet.format != engine::PixelFormat::a8) return false;
  const auto& r = a_s3p1k::kontur;
  const auto texel = [](float f, std::uint32_t side) { return int(std::lround(double(f) * side)); };
  // The rectangle holds fractions of the sheet's sides in the order left, bottom, right, top;
  // rounding gives whole texel edges, with right and top exclusive.
  const int left = texel(r[0], sheet.width), bottom = texel(r[1], sheet.height);
  const int right = texel(r[2], sheet.width), top = texel(r[3], sheet.height);
  out.width = right - left;
  out.height = top - bottom;
  if (out.width <= 0 || out.height <= 0) return false;
  out.outline.resize(std::size_t(out.width) * std::size_t(out.height));
  for (int y = 0; y < out.height; ++y) {  // the sheet's first row is its bottom row
    // Rows are taken from the top edge down: with top at 100, y = 0 copies sheet row 99, and the
    // last y copies row bottom.
    const std::uint8_t* row = &sheet.pixels[std::size_t(top - 1 - y) * sheet.width + std::size_t(left)];
    std::copy(row, row + out.width, &out.outline[std::size_t(y) * std::size_t(out.width)]);
  }
  return true;
}

}  // namespace

std::optional<PrintablePage> read_printable_page(const std::string& assets_dir, int page, std::string& error) {
  const std::string name = PageLoader::bundle_file(page);
  auto bytes = engine::FileBytes::open(assets_dir + "/" + name, error);
  if (!bytes) return std::nullopt;
  std::string why;
  const auto bundle = engine::Bundle::parse(bytes, &why);
  if (!bundle) {
    error = "bundle " + name + " rejected: " + why;
    return std::nullopt;
  }
  PrintablePage out;
  const engine::Bundle::Entry* outline = bundle->find(PageLoader::outline_picture);
  const auto sheet = outline ? engine::decode_texture(outline->stored, &why) : std::nullopt;
  if (!sheet || !crop_outline(*sheet, out)) {
    error = name + " has no outline picture that can be read";
    return std::nullopt;
  }
  std::optional<std::vector<puzzle::DotRecord>> dots;
  // Set beforehand so that a bundle without a dot entry, where the parser never runs, still gives
  // a reason.
  why = "there is no dot file";
  if (const auto text = puzzle::text_entry(bundle->find(PageLoader::dot_file))) dots = puzzle::parse_dot_file(text->text(), why);
  if (!dots) {
    error = name + ": " + why;
    return std::nullopt;
  }
  // Indexes count from 0 and printed numbers from 1. Page y grows upwards, so subtracting it from
  // the top edge makes it grow down the sheet.
  for (const auto& d : *dots)
    out.dots.push_back({d.index + 1, d.x - page_area::page_x_of_svg_left, page_area::page_y_of_svg_top - d.y});
  return out;
}

}  // namespace printing
