/*
 * Draws one manifest image on a canvas and returns its texture together with the troubles met,
 * which are collected rather than ending the work, so the rest of an atlas is still drawn.
 */
#include "tools/art/render_image.h"

#include <cmath>
#include <filesystem>

#include "toolkit/atlas/atlas_tables.h"

// Takes left, bottom, right, top as fractions, with y up. Edges are rounded before they are
// subtracted, so sprites that share an edge meet without gap or overlap. On 100 x 200, {0.1, 0.25,
// 0.5, 0.75} gives x 10, y 50, width 40, height 100.
PixelRect pixel_rect(const AtlasRect& rect, int width, int height) {
  const auto px = [](float v, int side) { return int(std::lround(double(v) * side)); };
  const int left = px(rect[0], width), right = px(rect[2], width);
  const int top = height - px(rect[3], height), bottom = height - px(rect[1], height);
  return {left, top, right - left, bottom - top};
}

std::string sprite_source(const std::string& art_dir, const std::string& atlas, const std::string& entry) {
  return art_dir + "/" + atlas + "/" + entry + ".svg";
}

RenderedImage render_image(const ArtImage& image, const std::string& art_dir) {
  RenderedImage out;
  Canvas canvas(image.width, image.height);
  std::string error;
  if (!image.is_atlas()) {
    if (!canvas.draw_svg(art_dir + "/" + image.source, {0, 0, image.width, image.height}, &error))
      out.problems.push_back(error);
  } else if (const AtlasTable* table = find_atlas_table(image.source.c_str())) {
    for (const AtlasEntry& e : table->entries) {
      const std::string file = sprite_source(art_dir, table->name, e.name);
      // Checked first so that an absent sprite is not counted as a source that failed to draw.
      if (!std::filesystem::exists(file)) {
        out.missing.push_back(file);
        continue;
      }
      if (!canvas.draw_svg(file, pixel_rect(*e.rect, image.width, image.height), &error))
        out.problems.push_back(error);
    }
  } else {
    out.problems.push_back(image.path + ": no atlas table named " + image.source);
  }
  out.texture = canvas.texture();
  return out;
}
