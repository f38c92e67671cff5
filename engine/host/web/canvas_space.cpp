/*
 * Maps page positions to drawing-buffer pixels with the last size measure accepted, or 1 by 1
 * before that.
 */
#include "engine/host/web/canvas_space.h"

#include <cmath>

namespace engine::web {
namespace {

int pixels(double css, double ratio) {
  const double p = std::round(css * ratio);
  // The limits are tested before the cast, so a product too large for int gives max_side.
  return p < 1 ? 1 : p > CanvasSpace::max_side ? CanvasSpace::max_side : int(p);
}

}  // namespace

bool CanvasSpace::measure(double left, double top, double css_width, double css_height, double pixel_ratio) {
  // Negated comparisons refuse NaN as well as zero and negative sizes.
  if (!(css_width > 0) || !(css_height > 0) || !std::isfinite(css_width) || !std::isfinite(css_height)) return false;
  ratio_ = pixel_ratio > 0 && std::isfinite(pixel_ratio) ? pixel_ratio : 1;
  left_ = std::isfinite(left) ? left : 0;
  top_ = std::isfinite(top) ? top : 0;
  css_width_ = css_width;
  css_height_ = css_height;
  pixel_width_ = pixels(css_width, ratio_);
  pixel_height_ = pixels(css_height, ratio_);
  return true;
}

Vec2 CanvasSpace::to_pixels(double client_x, double client_y) const {
  // Scaling by the clamped buffer size, not ratio_, keeps edges aligned: 10000 CSS pixels at ratio
  // 1 become 8192, so sx is 0.8192.
  const double sx = pixel_width_ / css_width_, sy = pixel_height_ / css_height_;
  return {float((client_x - left_) * sx), float(pixel_height_ - (client_y - top_) * sy)};
}

}  // namespace engine::web
