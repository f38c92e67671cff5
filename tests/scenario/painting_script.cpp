/*
 * Turns page 1's positions into script lines that press, wait a frame and release, and unpacks the
 * region colours found in the stored preferences.
 */
#include "tests/scenario/painting_script.h"

#include "tests/scenario/puzzle_scenario.h"

namespace painting_script {

engine::Vec3 region_world_point(int number) { return puzzle_scenario::region_world_point(page, number); }

std::string tap_region(int number) {
  const engine::Vec2 p = puzzle_scenario::region_pixel(page, number);
  return "mouse " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nmouse_down\nframes 1\nmouse_up\nframes 2\n";
}

std::string tap_pot(int pot) { return "point color" + std::to_string(pot) + "\nmouse_down\nframes 1\nmouse_up\nframes 2\n"; }

std::string join_all_dots() {
  std::string s = std::string(puzzle_scenario::settle) + "point level/1\nmouse_down\n";
  // The button stays down from dot 1 to dot 12, so the outline is one drag.
  for (int a = 1; a <= 12; ++a) s += "point level/" + std::to_string(a) + "\nframes 2\n";
  return s + "mouse_up\nframes 260\n";  // the celebration is over, the pots are out
}

std::map<int, int> stored_regions(const testing_support::Json& prefs, int mode) {
  std::map<int, int> out;
  const std::string m = std::to_string(mode);
  const int n = prefs["m" + m + "c_0"].as_int();
  for (int j = 0; j < n; ++j) {
    const int packed = int(prefs["m" + m + "a_0_" + std::to_string(j)].n);
    // The low byte is the region number and the value keeps it: 0x0503 is stored whole under 3. A
    // region listed twice keeps its later entry.
    out[packed & 0xFF] = packed;
  }
  return out;
}

}  // namespace painting_script
