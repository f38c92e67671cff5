#pragma once
// What the page scenarios share: the built pages' dot and region files, one run of the real
// program on a page with stored values, and the page's objects in its scene dump.
#include <map>
#include <string>
#include <vector>

#include "engine/math/vec.h"
#include "tests/support/run_dots.h"
#include "tests/support/temp_folder.h"

namespace puzzle_scenario {

struct DotRecord {
  int index = 0;
  double x = 0, y = 0;
};

// Read from the page pipeline's outputs in the build folder.
std::vector<DotRecord> dot_file(int page);
int region_count(int page);
std::string page_bundle_path(int page);

struct GameRun {
  testing_support::RunResult result;
  testing_support::Json scene;
  testing_support::Json prefs;
};

// Runs `dots --headless` with `script` (frames to settle on the page come first), these
// `--pref KEY=VALUE` words and the data folder `data`, on a screen of `size` ("WxH") when given;
// reads both dumps.
GameRun run_game(const testing_support::TempFolder& data, const std::string& script,
                 const std::vector<std::string>& prefs, const std::string& assets_dir = "",
                 const std::string& size = "");

// The same on the window host and its GL renderer (SDL's offscreen driver when there is no display),
// as a `--screenshot` run: the game draws as it does for a player.
GameRun run_game_drawn(const testing_support::TempFolder& data, const std::string& script,
                       const std::vector<std::string>& prefs);

// Frames enough for the start-up and the page to be built.
inline constexpr const char* settle = "frames 20\n";

// The live children of "level", by name (the objects of one name in creation order).
std::multimap<std::string, const testing_support::Json*> page_objects(const testing_support::Json& scene);
// Numbers of the dots on the page (the example dots of the arithmetic mode count once).
std::vector<int> dot_numbers(const testing_support::Json& scene);

// Every dot at difficulty 0, every second at 1, every third at 2: the step between shown dots.
int thinning(int difficulty);
// The number of the last dot shown on a page of `dots` dots.
int last_dot(int dots, int difficulty);
// The stored dot counter of the profile's first page for a mode and difficulty ("d_0", "d1m_0", ...).
std::string dot_key(int mode, int difficulty);
// Where the game's camera shows the page on a screen of `width` x `height`: the camera and the
// picture ("level") as a scene dump has them, or as the landscape play screen places them.
struct ScreenView {
  engine::Vec3 camera_position{0, 0, -100.1f};
  float fov = 60;
  engine::Vec3 level_position{-22.787f, -20.087f, -51.121f}, level_rotation{0, 180, 0}, level_scale{1, 1, 1};
  float width = 1280, height = 720;
};
ScreenView view_of(const testing_support::Json& scene, float width, float height);
// The screen pixel of a world point.
engine::Vec2 pixel_of(const ScreenView& view, engine::Vec3 world);
// The screen pixel of a point given in the own space of a dumped object.
engine::Vec2 pixel_of(const ScreenView& view, const testing_support::Json& object, engine::Vec3 local);
// A point inside region `number` of `page`: the middle of its largest triangle, in the world as the
// view places the page, and on the screen.
engine::Vec3 region_world_point(int page, int number, const ScreenView& view = {});
engine::Vec2 region_pixel(int page, int number, const ScreenView& view = {});
// Every corner of region `number`'s triangles on the screen.
std::vector<engine::Vec2> region_pixels(int page, int number, const ScreenView& view);
// A dot of a dumped scene on the screen: its centre and the radius of its drawn circle, in pixels.
struct DotOnScreen {
  engine::Vec2 centre;
  float radius = 0;
};
DotOnScreen dot_on_screen(const testing_support::Json& scene, int number, const ScreenView& view);

// How often `part` occurs in `text` (sounds and lines in a run's output).
int count_of(const std::string& text, const std::string& part);

}  // namespace puzzle_scenario
