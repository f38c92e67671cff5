/*
 * Draws each page's SVG layers with cairo and librsvg into the atlas cell chosen by its page
 * number. thumbnail_atlas maps the canvas to a cell and calls draw_picture, which paints the
 * regions first and the outline over them.
 */
#include "tools/pages/thumbnails.h"

#include "tools/pages/atlas_layout.h"
#include "tools/pages/raster.h"

namespace pages {
namespace {

constexpr double cell_margin = 1.0;

}  // namespace

bool draw_picture(cairo_t* cr, const PageSource& page, ThumbnailLook look, std::string* error) {
  const auto layers = SvgLayers::open(page.svg, error);
  if (!layers) return false;
  bool ok = true;
  if (look == ThumbnailLook::coloured) {
    ok = layers->draw(cr, "regions");
  } else {  // the regions' shapes, painted white
    // The regions go to a temporary group, and only its alpha is used as a mask for white, so
    // their colours vanish but their coverage stays.
    cairo_push_group(cr);
    ok = layers->draw(cr, "regions");
    cairo_pattern_t* shapes = cairo_pop_group(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_mask(cr, shapes);
    cairo_pattern_destroy(shapes);
  }
  ok = ok && layers->draw(cr, "outline");
  if (!ok && error) *error = "librsvg could not draw the picture";
  return ok;
}

std::optional<engine::TextureData> thumbnail_atlas(const std::map<int, PageSource>& pages, ThumbnailLook look,
                                                   std::string* error) {
  Canvas canvas(thumbnail_atlas_side, thumbnail_atlas_side, CAIRO_FORMAT_ARGB32);
  for (const auto& [number, page] : pages) {
    // Save and restore keep one cell's mapping from carrying over to the next page.
    cairo_save(canvas.cr());
    enter_picture(canvas.cr(), pixels_of(thumbnail_cell(number), canvas.width(), canvas.height()), cell_margin);
    const bool ok = draw_picture(canvas.cr(), page, look, error);
    cairo_restore(canvas.cr());
    if (!ok) return std::nullopt;
  }
  return canvas.texture();
}

}  // namespace pages
