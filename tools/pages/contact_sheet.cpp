/*
 * Draws a PNG with one tile per page: a caption above two pictures, the white one carrying the
 * numbered dots and the other coloured. write_contact_sheet works in pixels to size the canvas and
 * place the tiles; within a picture, enter_picture switches to picture units, which draw_dots
 * relies on.
 */
#include "tools/pages/contact_sheet.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/pages/raster.h"
#include "tools/pages/thumbnails.h"

namespace pages {
namespace {

constexpr int columns = 5;
constexpr int picture_w = 320;
// Keeps the proportions of the picture area; adding 0.5 makes the cast round to the nearest pixel.
constexpr int picture_h = static_cast<int>(picture_w * picture_height / picture_width + 0.5);
constexpr int gap = 12, caption_h = 26;
// The step from one tile to the next, including the space between them: 2 * 320 + 3 * 12 = 676
// across, of which the card fills 664.
constexpr int tile_w = 2 * picture_w + 3 * gap, tile_h = caption_h + picture_h + 2 * gap;
constexpr double dot_radius = 0.55, dot_label_size = 1.6;  // picture units

void draw_dots(cairo_t* cr, const PageSource& page) {
  cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, dot_label_size);
  for (const auto& dot : page.dots) {
    cairo_arc(cr, dot.at.x, dot.at.y, dot_radius, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cr, 0.91, 0.31, 0.39);
    cairo_fill(cr);
    const std::string label = std::to_string(dot.number);
    cairo_text_extents_t e;
    cairo_text_extents(cr, label.c_str(), &e);
    cairo_move_to(cr, dot.at.x + dot_radius, dot.at.y - dot_radius);
    cairo_set_source_rgb(cr, 0.18, 0.5, 0.82);
    cairo_show_text(cr, label.c_str());
  }
}

void draw_tile(cairo_t* cr, const SheetPage& page, double x, double y) {
  // Picks the frame colour: white for a page that was read and has a good report, red otherwise.
  const bool ok = page.source && page.report.ok();
  cairo_set_source_rgb(cr, ok ? 1 : 0.85, ok ? 1 : 0.2, ok ? 1 : 0.2);
  cairo_rectangle(cr, x, y, tile_w - gap, tile_h - gap);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.96, 0.95, 0.92);
  // Painted 3 pixels inside the first rectangle, whose uncovered rim becomes the frame.
  cairo_rectangle(cr, x + 3, y + 3, tile_w - gap - 6, tile_h - gap - 6);
  cairo_fill(cr);

  std::string caption = page.name;
  if (page.source) caption += "  " + page.source->title + "  " + std::to_string(page.source->dots.size()) + " dots, " +
                              std::to_string(page.source->regions.size()) + " regions";
  // Only the first error is shown, as the caption is a single line.
  if (!page.report.errors.empty()) caption += "  ERROR: " + page.report.errors.front();
  cairo_select_font_face(cr, "sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 14);
  cairo_set_source_rgb(cr, 0.23, 0.2, 0.25);
  cairo_move_to(cr, x + gap, y + caption_h - 6);
  cairo_show_text(cr, caption.c_str());
  // A page without a source still gets its frame and caption, so it stays visible on the sheet.
  if (!page.source) return;

  const ThumbnailLook looks[2] = {ThumbnailLook::white, ThumbnailLook::coloured};
  for (int i = 0; i < 2; ++i) {
    // Undoes the switch to picture units, since the next cell is given in pixels again.
    cairo_save(cr);
    const PixelRect cell{x + gap + i * (picture_w + gap), y + caption_h, double(picture_w), double(picture_h)};
    cairo_set_source_rgb(cr, 0.82, 0.82, 0.82);
    cairo_rectangle(cr, cell.x, cell.y, cell.w, cell.h);
    cairo_fill(cr);
    enter_picture(cr, cell, 0);
    draw_picture(cr, *page.source, looks[i], nullptr);
    if (i == 0) draw_dots(cr, *page.source);
    cairo_restore(cr);
  }
}

}  // namespace

bool write_contact_sheet(const std::string& png_path, const std::vector<SheetPage>& pages) {
  // An empty list still gives a canvas of one tile's size, left blank.
  const int n = std::max<int>(1, static_cast<int>(pages.size()));
  // Rows round up, so 11 pages take (11 + 4) / 5 = 3; fewer than five pages make the sheet
  // narrower.
  const int cols = std::min(columns, n), rows = (n + columns - 1) / columns;
  Canvas canvas(cols * tile_w + gap, rows * tile_h + gap, CAIRO_FORMAT_ARGB32);
  cairo_set_source_rgb(canvas.cr(), 0.75, 0.75, 0.75);
  cairo_paint(canvas.cr());
  for (std::size_t i = 0; i < pages.size(); ++i)
    draw_tile(canvas.cr(), pages[i], gap + double(i % columns) * tile_w, gap + double(i / columns) * tile_h);
  return canvas.write_png(png_path);
}

// Call this once all text drawing is over. cairo goes first because its cached fonts hold
// fontconfig objects, which must be released before FcFini.
void release_text_caches() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace pages
