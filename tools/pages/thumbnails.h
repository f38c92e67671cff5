#pragma once
// The page thumbnails of the pages menu, two atlas images of the same layout (a_pages_c):
// "pages_c" shows each picture painted in its reference colours, "pages_w" the same picture white,
// both with the outline. Cells of pages without a source stay transparent.
#include <cairo.h>

#include <map>
#include <optional>
#include <string>

#include "engine/assets/texture_file.h"
#include "tools/pages/page_source.h"

namespace pages {

enum class ThumbnailLook { coloured, white };

constexpr int thumbnail_atlas_side = 2048;

// `pages` maps page numbers 1..25 to their sources. Nothing when a page cannot be drawn.
std::optional<engine::TextureData> thumbnail_atlas(const std::map<int, PageSource>& pages, ThumbnailLook look,
                                                   std::string* error);

// Draws one page's picture (regions and outline) into the current picture mapping.
bool draw_picture(cairo_t* cr, const PageSource& page, ThumbnailLook look, std::string* error);

}  // namespace pages
