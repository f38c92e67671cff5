#pragma once
// Makes one image of the manifest: an atlas from its table and its sprites' sources, or a whole
// picture from one SVG file.
#include <string>
#include <vector>

#include "engine/assets/texture_file.h"
#include "toolkit/atlas/atlas_rect.h"
#include "tools/art/art_manifest.h"
#include "tools/art/raster.h"

struct RenderedImage {
  engine::TextureData texture;
  std::vector<std::string> problems;  // one line per source that could not be drawn
  std::vector<std::string> missing;   // sprites without a source: their rectangles stay transparent
};

// The entry's rectangle in pixels of a width x height image.
PixelRect pixel_rect(const AtlasRect& rect, int width, int height);
// The source file of an atlas entry: <art_dir>/<class>/<entry>.svg.
std::string sprite_source(const std::string& art_dir, const std::string& atlas, const std::string& entry);

RenderedImage render_image(const ArtImage& image, const std::string& art_dir);
