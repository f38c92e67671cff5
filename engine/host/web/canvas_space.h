#pragma once
// The canvas's two measures: CSS pixels, which the page lays out and pointer events come in, and
// drawing-buffer pixels (CSS size times the device pixel ratio), which the engine draws in and
// counts its pointer positions in, from the bottom left.
#include "engine/math/vec.h"

namespace engine::web {

class CanvasSpace {
 public:
  // Largest drawing buffer side asked for; browsers refuse much larger ones.
  static constexpr int max_side = 8192;

  // Takes the canvas's place on the page (CSS pixels from the window's top left) and the device
  // pixel ratio. A canvas without a size (hidden, or not laid out yet) keeps the last good size:
  // false then, and nothing changes.
  bool measure(double left, double top, double css_width, double css_height, double pixel_ratio);

  int pixel_width() const { return pixel_width_; }
  int pixel_height() const { return pixel_height_; }
  double pixel_ratio() const { return ratio_; }
  // A point given in CSS pixels from the window's top left, in drawing-buffer pixels.
  Vec2 to_pixels(double client_x, double client_y) const;

 private:
  double left_ = 0, top_ = 0, css_width_ = 1, css_height_ = 1, ratio_ = 1;
  int pixel_width_ = 1, pixel_height_ = 1;
};

}  // namespace engine::web
