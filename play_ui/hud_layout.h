#pragma once
// Where the four corner buttons stand, and how far the pot strips move out on wide screens. The
// layout is worked out again whenever the screen's shape changes, and on each of the 100 frames
// after it, so a rotating tablet whose size settles over several frames ends up right.
namespace play_ui {

// The corner buttons' centres stand this far in from the view's edges, at the buttons' depth.
inline constexpr float hud_inset = 2.2f;
// The view's edges are taken at this distance from the camera (the buttons' plane).
inline constexpr float hud_edge_distance = 39;
// Frames the layout is repeated for after the screen's shape changed.
inline constexpr int hud_relayout_frames = 100;
// The strips stand where they were built at 4 : 3; from 4 : 3 plus `strip_aspect_span` on they
// stand `strip_shift` further out.
inline constexpr float strip_base_aspect = 1.333333f, strip_aspect_span = 0.26529098f, strip_shift = 1.22f;

// The left-hand buttons' x (the right-hand ones use -left_x) and the top ones' y (the bottom ones
// use -top_y), for the camera's view now.
struct HudCorners {
  float left_x = 0, top_y = 0;
};
HudCorners hud_corners();
// The same for a view whose left and top edges stand at `left_edge` and `top_edge` on the buttons'
// plane (hud_corners() takes them from the camera).
inline HudCorners hud_corners_of(float left_edge, float top_edge) { return {left_edge + hud_inset, top_edge - hud_inset}; }

// How far the right strip moves right (and the left one left) at this aspect (width / height).
float strip_offset(float aspect);

// Follows the screen's aspect: `relayout` says whether the buttons are to be placed again.
class AspectFollower {
 public:
  float aspect_old = 0;  // width / height at the last layout (0 before the first)
  int repeate = 0;       // frames of layout still to repeat

  // False for a screen of no height, and when the aspect is the last one and nothing is left to
  // repeat. `first` (the building frame) lays out without starting the count.
  bool relayout(float width, float height, bool first);
};

}  // namespace play_ui
