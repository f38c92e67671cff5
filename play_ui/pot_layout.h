#pragma once
// Where the pots go on screens of every shape. On landscape screens the pots stand at their table
// places beside the picture; on narrow ones (a phone or tablet held upright) that place would be
// off the screen, so the strips become a little smaller and each pot moves in just far enough to
// be seen whole at the edge. On a screen taller than wide the strips lie across it instead, the
// left strip's pots in a row along the top edge and the right strip's along the bottom, so the
// picture keeps the whole width between them (on a screen only a little taller than wide the
// strips stay beside the picture, which is larger so).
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

// A screen tall enough that the pots stand in rows above and below the picture, at full size
// (see pots_in_rows): the half sizes are the screen's at the pots' depth.
bool upright(float half_width, float half_height);

// In the rows, a pot's origin sits this far in from the top or bottom edge (the jar stands above
// its origin and its bubbles rise from its mouth), and the rows keep this much clear of the side edges for the corner buttons.
inline constexpr float row_inset = 3.6f;
inline constexpr float row_corner_clear = 2.4f;
// Pots in a row stand at most this far apart, as in the table's columns.
inline constexpr float row_widest_step = 2.85f;

// How wide a hovered pot, leaning as it does, stands in a row (at scale 1).
inline constexpr float row_pot_width = 2.7f;
// The strips' scale in the rows: full size where five pots fit side by side between the corner
// buttons, smaller on narrower screens.
// (never below smallest_row_scale: on a screen narrower still the rows reach the corners).
inline constexpr float smallest_row_scale = 0.5f;
float upright_strip_scale(float half_width);

struct RowPlace {
  float x, y;
};
// Pot `number`'s place, on the screen, in its row on an upright screen of these half sizes at the
// pots' depth; the strip scaled by `scale`.
RowPlace upright_pot_place(int number, float half_width, float half_height, float scale);

// Where pot `number`'s origin stands (x and y on the screen, at the pots' depth) and its strip's
// scale, on a screen of these half sizes at the pots' depth, its strip moved sideways by `strip_x`.
struct PotPlacement {
  float x, y, scale;
};
PotPlacement pot_placement(int number, float half_width, float half_height, float strip_x);

}  // namespace play_ui
