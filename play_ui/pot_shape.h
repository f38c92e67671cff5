#pragma once
// The shape of one paint pot as the pointer meets it, and how far it reaches from its origin.
#include "engine/math/vec.h"

namespace play_ui {

// The pots lean toward the picture: tipped forward, turned to face the camera, rolled inward (the
// left strip's one way, the right strip's the other).
inline constexpr float pot_tip = 40, pot_turn = 180, pot_roll = 40;
// What the pointer hits: a box around the jar (0.9 each side of its axis and 1.52 tall) grown by
// half as much again as the dots' targets are, so a child's finger need not hit the jar exactly.
inline constexpr engine::Vec3 jar_centre{0, 0.76f, 0}, jar_size{1.8f, 1.52f, 1.8f};
inline constexpr float pot_finger_reach = 1.5f;

// The rotation of pot `number` in its strip.
engine::Vec3 pot_rotation(int number);

// The box pot `number`'s target reaches at its largest (hovered, in the middle of its bounce), in
// its strip's coordinates relative to the pot's origin: the eight corners.
struct PotCorners {
  engine::Vec3 at[8];
};
PotCorners pot_target_corners(int number);

// How far below (`down`, a negative number) and above (`up`) its origin a pot's target reaches.
struct PotHeight {
  float down = 0, up = 0;
};
PotHeight pot_target_height(int number);

}  // namespace play_ui
