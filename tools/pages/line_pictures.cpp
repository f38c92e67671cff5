/*
 * Draws a page's progress pictures and its finished outline as coverage textures. The progress
 * sheets stroke the dots' own coordinates, one cell per count of joined dots, while the outline is
 * rendered from the page's SVG. Both map the picture into a rectangle of the atlas layout with the
 * same margin.
 */
#include "tools/pages/line_pictures.h"

#include <algorithm>

#include "tools/pages/atlas_layout.h"
#include "tools/pages/raster.h"

namespace pages {
namespace {

// Cells keep one texel free along their edges.
constexpr double cell_margin = 1.0;

// Joins the first `joined` dots. Counts beyond the page's last dot are cut to it, so on a page of
// 20 dots cell 25 shows all 20; a page without dots draws nothing.
void draw_joined_lines(cairo_t* cr, const PageSource& page, int joined) {
  const int n = std::min<int>(joined, static_cast<int>(page.dots.size()));
  if (n < 1) return;
  cairo_set_line_width(cr, page.line_width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, page.dots[0].at.x, page.dots[0].at.y);
  // cairo strokes nothing for a bare move_to; a line of no length with round caps gives a disc.
  if (n == 1) cairo_line_to(cr, page.dots[0].at.x, page.dots[0].at.y);  // a round mark where the line starts
  for (int i = 1; i < n; ++i) cairo_line_to(cr, page.dots[i].at.x, page.dots[i].at.y);
  cairo_stroke(cr);
}

}  // namespace

engine::TextureData line_sheet(const PageSource& page, int sheet) {
  Canvas canvas(line_sheet_side, line_sheet_side, CAIRO_FORMAT_A8);
  for (int i = 1; i <= line_cells_per_sheet; ++i) {
    // Cells count from 1 across both sheets: with 16 cells per sheet, i = 1 on sheet 1 is cell 17.
    const int k = sheet * line_cells_per_sheet + i;
    cairo_save(canvas.cr());
    enter_picture(canvas.cr(), pixels_of(line_cell(k), canvas.width(), canvas.height()), cell_margin);
    draw_joined_lines(canvas.cr(), page, k);
    cairo_restore(canvas.cr());
  }
  return canvas.texture();
}

std::optional<engine::TextureData> outline_sheet(const PageSource& page, std::string* error) {
  const auto layers = SvgLayers::open(page.svg, error);
  if (!layers) return std::nullopt;
  Canvas canvas(outline_sheet_side, outline_sheet_side, CAIRO_FORMAT_A8);
  enter_picture(canvas.cr(), pixels_of(outline_rect, canvas.width(), canvas.height()), cell_margin);
  if (!layers->draw(canvas.cr(), "outline")) {
    if (error) *error = "librsvg could not draw the outline";
    return std::nullopt;
  }
  return canvas.texture();
}

}  // namespace pages
