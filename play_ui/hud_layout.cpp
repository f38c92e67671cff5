#include "play_ui/hud_layout.h"

#include <algorithm>

#include "toolkit/builders/builders.h"

namespace play_ui {

HudCorners hud_corners() {
  // l::get_x_coord of a negative distance is the view's left edge, of a positive one the right.
  return hud_corners_of(l::get_x_coord(-hud_edge_distance), l::get_y_coord(hud_edge_distance));
}

float strip_offset(float aspect) {
  return strip_shift * std::clamp((aspect - strip_base_aspect) / strip_aspect_span, 0.0f, 1.0f);
}

bool AspectFollower::relayout(float width, float height, bool first) {
  if (height == 0) return false;
  const float aspect = width / height;
  if (aspect == aspect_old && repeate == 0) return false;
  if (!first) {
    aspect_old = aspect;
    repeate = repeate == 0 ? hud_relayout_frames : repeate - 1;
  }
  return true;
}

}  // namespace play_ui
