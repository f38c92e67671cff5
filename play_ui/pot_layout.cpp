#include "play_ui/pot_layout.h"

#include <algorithm>

namespace play_ui {

float fitted_pot_x(float table_x, float strip_x, float half_width) {
  if (!(half_width > 0)) return table_x;
  const float limit = half_width - pot_outer_reach - edge_gap;  // farthest the origin may be from the centre
  if (limit <= 0) return -strip_x;  // no room at all: centre it
  return std::clamp(table_x, -limit - strip_x, limit - strip_x);
}

}  // namespace play_ui
