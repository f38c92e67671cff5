#pragma once
// The largest numbers a command line or an input script may give. Beyond them a number is a
// mistake (or an attack), never a run anyone means: it is refused with exit status 2 before it
// can overflow a count or a cast.
namespace program {

// Frames of `--frames` and of one `frames` command: about six months of play at 60 frames a second.
inline constexpr long most_frames = 1'000'000'000;
// How far from the screen's origin a script may place the pointer, in pixels, either way.
inline constexpr double farthest_coordinate = 1e6;
// The largest side of a screen or window, in pixels, for `--size` and `resize`.
inline constexpr long largest_window_side = 16384;
// Pages of `--demo-pages`: every page four times over, more than anyone watches.
inline constexpr long max_demo_pages = 100;
// The largest K of `point PATH K`: far more objects than any scene holds.
inline constexpr long most_point_index = 1'000'000;

}  // namespace program
