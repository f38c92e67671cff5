#pragma once
// Drawing SVG files into an image with librsvg and cairo, and turning the result into the game's
// texture pixels (straight alpha, rows bottom-up).
#include <cstdint>
#include <string>

#include "engine/assets/texture_file.h"

typedef struct _cairo_surface cairo_surface_t;

// A rectangle of an image in whole pixels, y counted down from the top edge (cairo's way).
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  // Draws the SVG file scaled to fit `into` (its viewBox kept in proportion and centred), clipped to it.
  bool draw_svg(const std::string& file, const PixelRect& into, std::string* error);
  engine::TextureData texture() const;
  cairo_surface_t* surface() { return surface_; }

 private:
  int width_, height_;
  cairo_surface_t* surface_;
};

// Premultiplied 32-bit ARGB rows, top row first (cairo's image format), to straight RGBA rows, bottom
// row first. Fully transparent pixels take the colour of a nearby drawn pixel, so that filtering at a
// sprite's edge blends towards its own colour rather than black.
engine::TextureData premultiplied_to_texture(const std::uint8_t* argb, int width, int height, int stride);

// The SVG file's intrinsic proportions (height / width of its viewBox), or 0 when it cannot be read.
double svg_aspect(const std::string& file);
