#pragma once
// What the menu scenarios share: one run of the real program with a script, stored values and
// other options, presses by name, and the page that the play screen shows.
#include <string>
#include <vector>

#include "tests/scenario/puzzle_scenario.h"

namespace menus_scenario {

// What every menu scenario reads its runs with.
using testing_support::dumped_object;
using testing_support::Json;
using testing_support::TempFolder;

// Runs `dots --headless` (frames of 1/60 s) with `script`, `--pref` words and further options.
puzzle_scenario::GameRun run(const testing_support::TempFolder& data, const std::string& script,
                             const std::vector<std::string>& prefs = {}, const std::vector<std::string>& options = {});

// Frames enough for the start-up, the page and the corner buttons.
inline constexpr const char* settle = "frames 30\n";
// A menu's opening (and its closing) takes half a second; this is a little more.
inline constexpr const char* past_animation = "frames 40\n";

// The mouse over the object found by `name` (as the script's `point` finds it), pressed and released.
std::string press(const std::string& name);
// Escape down and up.
std::string escape();

// Whether the page's dots are those of `page` (dot 1 where that page's dot file puts it).
bool shows_page(const testing_support::Json& scene, int page);
// Whether an object with this path is in the dump.
bool exists(const testing_support::Json& scene, const std::string& path);
// A screen pixel, origin bottom left as the script takes it.
struct Pixel {
  double x = 0, y = 0;
};
// Half the width and height of the dumped camera's view at world depth `z`, on a screen of width
// x height pixels.
struct HalfView {
  double w = 0, h = 0;
};
HalfView half_view(const testing_support::Json& scene, double z, int width, int height);
// Where the world position of the dumped object `path` falls on a screen of width x height pixels,
// seen by the dumped camera.
Pixel screen_pixel(const testing_support::Json& scene, const std::string& path, int width, int height);
// How the brush is steered without a pointer: the controller's left stick, or the arrow keys
// (which move it as the direction pad does, at half the stick's speed).
enum class Steering { stick, arrow_keys };
// Script lines that steer the brush from `from` to about `to` (within half a step), first across,
// then up or down, on a screen this high.
std::string steer(Pixel from, Pixel to, int height, Steering how = Steering::stick);
// The script lines of one press of the controller's primary button, or of Enter.
std::string primary_press(Steering how);

// How many output lines are exactly `line`.
int count_lines(const std::string& output, const std::string& line);

inline constexpr const char* pages_menu = "app/menu/PagesMenu";
inline constexpr const char* picker = "app/menu/ChangeColors";
inline constexpr const char* button_sound = "Sound sound.pak/button volume 1";

}  // namespace menus_scenario
