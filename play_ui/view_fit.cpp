#include "play_ui/view_fit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "play_ui/pot_layout.h"
#include "play_ui/pot_shape.h"
#include "play_ui/pot_table.h"

namespace play_ui {
namespace {

constexpr float deg_per_rad = 180.0f / std::numbers::pi_v<float>;

// How far a row of pots reaches in from the top or bottom edge, at the pots' depth and full size:
// the pot's origin stands row_inset in, its target reaches up and down from there.
float row_band() {
  float reach = 0;
  for (int n = 0; n < pot_count; ++n) {
    const PotHeight h = pot_target_height(n);
    reach = std::max({reach, h.up, -h.down});
  }
  return row_inset + reach;
}

// The half-width on the page's plane a screen of this aspect needs with the pots in rows: the
// picture's, or as much as the height for the picture and a row above and below it gives.
float rows_half_width(float aspect) {
  const float pots_depth = pot_distance + 0.1f;  // l::get_x_coord measures from 0.1 before the camera
  const float half_height = picture_half_height + upright_row_gap + row_band() * page_distance / pots_depth;
  return std::max(picture_half_width + upright_side_margin, half_height * aspect);
}

// The tangent of the vertical half angle the screen needs.
float needed_up_tangent(float aspect) {
  return (pots_in_rows(aspect) ? rows_half_width(aspect) : landscape_half_width) / aspect / page_distance;
}

}  // namespace

bool pots_in_rows(float aspect) { return aspect < 1 && rows_half_width(aspect) < landscape_half_width; }

float fitted_fov_degrees(int width, int height) {
  if (width <= 0 || height <= 0) return base_fov_degrees;
  return 2 * std::atan(view_tangents(float(width) / float(height)).up) * deg_per_rad;
}

ViewTangents view_tangents(float aspect) {
  const float up = std::max(std::tan(base_fov_degrees / 2 / deg_per_rad), needed_up_tangent(aspect));
  return {up * aspect, up};
}

}  // namespace play_ui
