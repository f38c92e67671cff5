#include "play_ui/pot_layout.h"

#include <algorithm>
#include <cmath>

namespace play_ui {

float strip_scale(float table_x, float half_width) {
  if (!(half_width > 0)) return 1;
  const float needed = std::fabs(table_x) + pot_outer_reach + edge_gap;
  return std::clamp(half_width / needed, narrow_strip_scale, 1.0f);
}

float fitted_pot_x(float table_x, float strip_x, float scale, float half_width) {
  if (!(half_width > 0) || !(scale > 0)) return table_x;
  // The farthest from the centre the pot's origin may be, on the screen.
  const float limit = half_width - pot_outer_reach * scale - edge_gap;
  if (limit <= 0) return -strip_x / scale;  // no room at all: centre it
  return std::clamp(table_x, (-limit - strip_x) / scale, (limit - strip_x) / scale);
}

}  // namespace play_ui
