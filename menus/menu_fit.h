#pragma once
// Menus are laid out for a landscape screen. On a narrower one (a phone held upright) a menu is
// shrunk as a whole, just enough to stand inside the screen with a small margin.
namespace menus {

// The share of the view's width and height a menu may take at most.
inline constexpr float menu_view_share = 0.96f;

// 1 when a dialog of width x height (in the menu root's units) fits the view, else the factor
// that makes it fit.
float menu_fit(float width, float height);

}  // namespace menus
