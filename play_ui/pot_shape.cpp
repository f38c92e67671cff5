/*
 * Works out a pot's lean and the reach of its pointer target by turning and scaling the target
 * box's corners about the pot's origin.
 */
#include "play_ui/pot_shape.h"

#include <algorithm>

#include "engine/math/mat4.h"
#include "play_ui/color_pot.h"
#include "play_ui/pot_table.h"

namespace play_ui {

engine::Vec3 pot_rotation(int number) { return {pot_tip, pot_turn, on_left_strip(number) ? pot_roll : -pot_roll}; }

PotCorners pot_target_corners(int number) {
  const float largest = ColorPot::hover_size + ColorPot::bounce_depth;
  const engine::Mat4 m = engine::Mat4::trs({}, pot_rotation(number), {largest, largest, largest});
  // Half of the enlarged box: 1.8 * 0.75 = 1.35 sideways and 1.14 upward. It grows about
  // jar_centre, so before turning it reaches 0.76 - 1.14 = -0.38, below the origin.
  const engine::Vec3 half = jar_size * (pot_finger_reach / 2);
  PotCorners c;
  for (int k = 0; k < 8; ++k) {
    // The bits of k pick the signs of x, y and z: k = 5 gives +x, -y, +z.
    const engine::Vec3 corner{k & 1 ? half.x : -half.x, k & 2 ? half.y : -half.y, k & 4 ? half.z : -half.z};
    c.at[k] = m.transform_point(jar_centre + corner);
  }
  return c;
}

PotHeight pot_target_height(int number) {
  const PotCorners c = pot_target_corners(number);
  PotHeight h{c.at[0].y, c.at[0].y};
  for (const engine::Vec3& p : c.at) h = {std::min(h.down, p.y), std::max(h.up, p.y)};
  return h;
}

}  // namespace play_ui
