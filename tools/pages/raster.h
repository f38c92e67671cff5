#pragma once
// Drawing with cairo into textures and PNG files, and the page's SVG layers drawn with librsvg.
#include <cairo.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/texture_file.h"
#include "tools/pages/atlas_layout.h"

typedef struct _RsvgHandle RsvgHandle;

namespace pages {

struct PixelRect {
  double x, y, w, h;  // y counted down from the top row
};

// The pixels of an atlas rectangle in an image of width x height.
PixelRect pixels_of(const AtlasRect& r, int width, int height);
PixelRect inset(const PixelRect& r, double by);

class Canvas {
 public:
  Canvas(int width, int height, cairo_format_t format);  // cleared to transparent
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels as the game's texture: A8 coverage or straight-alpha RGBA8, rows bottom-up.
  engine::TextureData texture() const;
  bool write_png(const std::string& path) const;

 private:
  int width_, height_;
  cairo_format_t format_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Maps the picture area (SVG units) onto `cell`, clipped `margin` pixels inside it so that
// filtering never picks up a neighbouring cell.
void enter_picture(cairo_t* cr, const PixelRect& cell, double margin);

// A page document ready to draw one of its groups ("outline", "regions") into the picture area.
class SvgLayers {
 public:
  static std::optional<SvgLayers> open(const std::string& svg, std::string* error);
  // Draws the group with that id in the current picture mapping (see enter_picture).
  bool draw(cairo_t* cr, const char* group_id) const;

 private:
  explicit SvgLayers(RsvgHandle* handle);
  std::shared_ptr<RsvgHandle> handle_;
};

}  // namespace pages
