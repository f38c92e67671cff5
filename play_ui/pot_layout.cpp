#include "play_ui/pot_layout.h"

#include <algorithm>
#include <cmath>

#include "play_ui/pot_table.h"
#include "play_ui/view_fit.h"

namespace play_ui {

bool upright(float half_width, float half_height) { return half_height > 0 && pots_in_rows(half_width / half_height); }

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

float upright_strip_scale(float half_width) {
  constexpr float gaps = float(pot_count / 2 - 1);
  // Five pots `row_pot_width * s` apart within half_width - row_corner_clear - pot_outer_reach * s
  // each side of the middle.
  const float fits = (half_width - row_corner_clear) / (gaps / 2 * row_pot_width + pot_outer_reach);
  return std::clamp(fits, smallest_row_scale, 1.0f);
}

RowPlace upright_pot_place(int number, float half_width, float half_height, float scale) {
  constexpr int per_row = pot_count / 2;
  const int column = number / 2;  // the table's pots come in pairs: left strip, right strip
  const float room = std::max(half_width - row_corner_clear - pot_outer_reach * scale, 0.0f);
  const float step = std::max(std::min(row_widest_step * scale, 2 * room / float(per_row - 1)), row_pot_width * scale);
  const float x = (float(column) - float(per_row - 1) / 2) * step;
  const float y = half_height - row_inset * scale;
  return {x, on_left_strip(number) ? y : -y};
}

PotPlacement pot_placement(int number, float half_width, float half_height, float strip_x) {
  if (upright(half_width, half_height)) {
    const float scale = upright_strip_scale(half_width);
    const RowPlace row = upright_pot_place(number, half_width, half_height, scale);
    return {row.x, row.y, scale};
  }
  const float scale = strip_scale(pot_places[0].x, half_width);
  const auto& place = pot_places[std::size_t(number)];
  return {strip_x + scale * fitted_pot_x(place.x, strip_x, scale, half_width), scale * place.y, scale};
}

}  // namespace play_ui
