/*
 * Reads particle settings from text, one line at a time. Each key is looked up in a table that
 * gives its number count and a function that stores and checks the values; `shape` takes a word
 * and is handled apart. A line takes effect whole or not at all, and a rejected one leaves a
 * message with its line number. Where a key is repeated, the last valid line wins.
 */
#include "engine/render/particle_file.h"

#include "engine/assets/settings_text.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>

namespace engine {
namespace {

// A setting and how many numbers it takes (a second count: also accepted with this many).
struct Setting {
  const char* key;
  std::size_t count, alternative_count;
  // Stores the values first and then returns whether they are in range, so on false the settings
  // may already be altered. Call it on a copy, and only with a checked number count, since it
  // indexes the vector directly.
  std::function<bool(ParticleSettings&, const std::vector<float>&)> apply;
};

bool whole(float v) { return v == std::floor(v); }

// Built once, at the first call, and shared by all later parses. A new numeric setting needs only
// a new row here.
const std::vector<Setting>& settings_table() {
  using S = ParticleSettings;
  using V = std::vector<float>;
  static const std::vector<Setting> table = {
      {"duration", 1, 1, [](S& s, const V& v) { s.duration = v[0]; return v[0] >= 0; }},
      {"looping", 1, 1, [](S& s, const V& v) { s.looping = v[0] != 0; return v[0] == 0 || v[0] == 1; }},
      {"burst", 1, 1, [](S& s, const V& v) { s.burst = int(v[0]); return v[0] >= 0 && whole(v[0]); }},
      {"rate", 1, 1, [](S& s, const V& v) { s.rate = v[0]; return v[0] >= 0; }},
      {"max", 1, 1, [](S& s, const V& v) { s.max_particles = int(v[0]); return v[0] >= 0 && v[0] <= 100000 && whole(v[0]); }},
      {"radius", 1, 1, [](S& s, const V& v) { s.radius = v[0]; return v[0] >= 0; }},
      {"spread", 1, 1, [](S& s, const V& v) { s.spread_degrees = v[0]; return v[0] >= 0 && v[0] <= 180; }},
      {"lifetime", 2, 2, [](S& s, const V& v) { s.lifetime_min = v[0]; s.lifetime_max = v[1]; return v[0] > 0 && v[1] >= v[0]; }},
      {"speed", 2, 2, [](S& s, const V& v) { s.speed_min = v[0]; s.speed_max = v[1]; return v[1] >= v[0]; }},
      {"size", 2, 2, [](S& s, const V& v) { s.size_min = v[0]; s.size_max = v[1]; return v[0] >= 0 && v[1] >= v[0]; }},
      {"rotation", 2, 2, [](S& s, const V& v) { s.rotation_min = v[0]; s.rotation_max = v[1]; return v[1] >= v[0]; }},
      {"color", 4, 8,
       [](S& s, const V& v) {
         s.start_color_a = {v[0], v[1], v[2], v[3]};
         // With four numbers both ends are the same colour, so the random mix at emission always
         // gives that colour.
         s.start_color_b = v.size() == 8 ? Color{v[4], v[5], v[6], v[7]} : s.start_color_a;
         return true;
       }},
      {"gravity", 3, 3, [](S& s, const V& v) { s.gravity = {v[0], v[1], v[2]}; return true; }},
      {"end_size", 1, 1, [](S& s, const V& v) { s.end_size = v[0]; return v[0] >= 0; }},
      {"end_color", 4, 4, [](S& s, const V& v) { s.end_color = {v[0], v[1], v[2], v[3]}; return true; }},
      {"sheet", 2, 2,
       [](S& s, const V& v) {
         // `row` is not compared with the sheet's size here, so the two lines may come in either
         // order; emission limits the row to the last one.
         s.sheet_rows = int(v[0]);
         s.sheet_columns = int(v[1]);
         return v[0] >= 1 && v[1] >= 1 && v[0] <= 64 && v[1] <= 64 && whole(v[0]) && whole(v[1]);
       }},
      {"row", 1, 1, [](S& s, const V& v) { s.row = int(v[0]); return v[0] >= -1 && whole(v[0]); }},
  };
  return table;
}

// Every remaining word as a number; false when one is not.
bool read_numbers(std::istringstream& in, std::vector<float>& out) {
  // Blanks are skipped before the end is tested, so trailing spaces do not count as a bad number.
  // A line with no numbers gives an empty list and true; the caller's count check then rejects it.
  for (float v; !in.eof();) {
    in >> std::ws;
    if (in.eof()) break;
    if (!read_number(in, v)) return false;
    out.push_back(v);
  }
  return true;
}

}  // namespace

ParticleSource parse_particles(std::string_view text) {
  ParticleSource src;
  read_settings(text, [&](int n, const std::string& key, std::istringstream& in) {
    const std::string where = "line " + std::to_string(n) + ": ";
    if (key == "shape") {
      std::string v;
      in >> v;
      if (v == "sphere") src.settings.shape = EmitShape::sphere;
      else if (v == "cone") src.settings.shape = EmitShape::cone;
      else if (v == "circle") src.settings.shape = EmitShape::circle;
      else src.problems.push_back(where + "bad 'shape'");
      return;
    }
    const Setting* setting = nullptr;
    for (const Setting& s : settings_table())
      if (key == s.key) setting = &s;
    if (!setting) {
      src.problems.push_back(where + "unknown setting '" + key + "'");
      return;
    }
    std::vector<float> values;
    // Work on a copy so that a failed check leaves no half-applied line. For `lifetime 2 1` the
    // count fits and both values are written, but the maximum is below the minimum, so the copy is
    // dropped and the earlier lifetime stays.
    ParticleSettings changed = src.settings;
    // The count is tested before apply() runs. `color` passes with 4 or 8 numbers, not with 5; the
    // other settings have the same count twice.
    const bool counted = read_numbers(in, values) && (values.size() == setting->count || values.size() == setting->alternative_count);
    if (counted && setting->apply(changed, values)) src.settings = changed;
    else src.problems.push_back(where + "bad '" + key + "'");
  });
  return src;
}

}  // namespace engine
