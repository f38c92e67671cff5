#pragma once
// Where the pots go on screens of every shape. On landscape screens the pots stand at their table
// places beside the picture; on narrow ones (a phone or tablet held upright) that place would be
// off the screen, so the strips become a little smaller and each pot moves in just far enough to
// be seen whole at the edge.
namespace play_ui {

// The pots stand this far from the camera (l::get_x_coord(pot_distance) is the half-width there).
inline constexpr float pot_distance = 25;
// How far a hovered pot reaches from its origin toward the nearer screen edge, and the gap it keeps.
inline constexpr float pot_outer_reach = 0.75f;
inline constexpr float edge_gap = 0.45f;
// The smallest the strips become on narrow screens.
inline constexpr float narrow_strip_scale = 0.8f;

// The strips' scale on a screen of half-width `half_width` at the pots' depth: 1 where the pots fit
// at their table place `table_x` (the farther one from the centre), smaller down to
// narrow_strip_scale the narrower the screen.
float strip_scale(float table_x, float half_width);

// The pot's x in its strip (moved by `strip_x`, scaled by `scale`): `table_x` when the pot fits on
// the screen, else the nearest x that keeps it inside.
float fitted_pot_x(float table_x, float strip_x, float scale, float half_width);

}  // namespace play_ui
