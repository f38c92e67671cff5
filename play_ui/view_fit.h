#pragma once
// How much of the play screen the camera shows, for every shape of screen. On landscape screens the
// camera keeps its 60 degree vertical view while the screen is wide enough to show the whole
// picture with a paint-pot strip on each side; on narrower ones the view widens until they fit. On
// a screen taller than wide the pots stand in rows above and below the picture, so the view only
// needs the picture's width (and a small margin) and the height of the picture with a row above
// and below it: the picture takes nearly the whole width of a phone held upright.
#include "toolkit/atlas/page_area.h"

namespace play_ui {

// From the camera to the page's plane; the picture's half sizes there (page units are world units
// on that plane, and the picture's centre is on the camera's axis).
inline constexpr float page_distance = 100.1f - 51.121f;
inline constexpr float picture_half_width = float(page_area::width / 2), picture_half_height = float(page_area::height / 2);
inline constexpr float base_fov_degrees = 60;
// Landscape: the half-width that must stay in view on the page's plane, the picture and a strip of
// pots beside each side of it.
inline constexpr float landscape_half_width = 22.6f + 7.0f;
// Upright: the picture keeps this much room from the side edges, and the rows of pots this much
// from the picture.
inline constexpr float upright_side_margin = 1.0f, upright_row_gap = 0.5f;

// The tangents of the view's half angles, across and up, on a screen of this aspect (width / height).
struct ViewTangents {
  float across = 0, up = 0;
};

// Whether a screen of this aspect (width / height) has the pots in rows above and below the
// picture: a screen taller than wide where the rows leave the picture larger than strips beside it.
bool pots_in_rows(float aspect);

// The vertical field of view for a screen of this size (60 degrees for a screen of no size).
float fitted_fov_degrees(int width, int height);
ViewTangents view_tangents(float aspect);

}  // namespace play_ui
