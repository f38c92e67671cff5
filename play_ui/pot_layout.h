#pragma once
// Where the pots go across their strip on screens of every shape. On landscape screens the pots
// stand at their table places beside the picture; on narrow ones (a phone held upright) that place
// would be off the screen, so each pot moves in just far enough to be seen whole at the edge.
namespace play_ui {

// The pots stand this far from the camera (l::get_x_coord(pot_distance) is the half-width there).
inline constexpr float pot_distance = 25;
// How far a hovered pot reaches from its origin toward the nearer screen edge, and the gap it keeps.
inline constexpr float pot_outer_reach = 0.75f;
inline constexpr float edge_gap = 0.45f;

// The pot's x in its strip: `table_x` when the pot fits on a screen of half-width `half_width` at the
// pots' depth with its strip moved by `strip_x`, else the nearest x that keeps it inside.
float fitted_pot_x(float table_x, float strip_x, float half_width);

}  // namespace play_ui
