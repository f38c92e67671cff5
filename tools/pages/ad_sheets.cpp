#include "tools/pages/ad_sheets.h"

#include <algorithm>

#include "tools/pages/picture_area.h"
#include "tools/pages/raster.h"
#include "tools/pages/thumbnails.h"

namespace pages {
namespace {

// The card behind a picture (cloud), the share of the cell the picture may take, and the texels
// left clear at the cell's edges so that filtering never reaches the next cell.
constexpr double card_red = 0xF4 / 255.0, card_green = 0xF1 / 255.0, card_blue = 0xEA / 255.0;
constexpr double picture_share = 0.9;
constexpr double cell_margin = 1.0;

// The largest rectangle of the picture area's proportions centred in `cell`, at `share` of it.
PixelRect fitted(const PixelRect& cell, double share) {
  const double scale = share * std::min(cell.w / picture_width, cell.h / picture_height);
  const double w = picture_width * scale, h = picture_height * scale;
  return {cell.x + (cell.w - w) / 2, cell.y + (cell.h - h) / 2, w, h};
}

}  // namespace

std::optional<engine::TextureData> ad_sheet_image(const std::map<int, PageSource>& pages, const ad_sheet::Sheet& sheet,
                                                  std::string* error) {
  Canvas canvas(sheet.side, sheet.side, CAIRO_FORMAT_ARGB32);
  for (int i = 0; i < ad_sheet::count; ++i) {
    const int page_number = ad_sheet::pictures[i].page;
    const auto page = pages.find(page_number);
    if (page == pages.end()) {
      if (error) *error = "page " + std::to_string(page_number) + " of " + ad_sheet::pictures[i].name + " is missing";
      return std::nullopt;
    }
    const ::AtlasRect r = ad_sheet::cell(sheet, i);
    const PixelRect cell = inset(pixels_of({r[0], r[1], r[2], r[3]}, canvas.width(), canvas.height()), cell_margin);
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    cairo_rectangle(cr, cell.x, cell.y, cell.w, cell.h);
    cairo_set_source_rgb(cr, card_red, card_green, card_blue);
    cairo_fill(cr);
    enter_picture(cr, fitted(cell, picture_share), 0);
    const bool ok = draw_picture(cr, page->second, ThumbnailLook::coloured, error);
    cairo_restore(cr);
    if (!ok) return std::nullopt;
  }
  return canvas.texture();
}

}  // namespace pages
