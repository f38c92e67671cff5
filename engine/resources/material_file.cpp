/*
 * Fills a MaterialSource from settings text, one callback from read_settings() per setting. A
 * value that fails its check adds a numbered line to `problems` and parsing goes on, so the caller
 * decides what to do with the reports.
 */
#include "engine/resources/material_file.h"

#include "engine/assets/settings_text.h"

#include <sstream>

namespace engine {

MaterialSource parse_material(std::string_view text, std::string name) {
  MaterialSource s;
  s.material.name = std::move(name);
  read_settings(text, [&](int n, const std::string& key, std::istringstream& in) {
    auto bad = [&] { s.problems.push_back("line " + std::to_string(n) + ": bad '" + key + "'"); };
    if (key == "shader") {
      std::string v;
      in >> v;
      // A missing value leaves `v` empty, which matches no name and is reported like a wrong one.
      if (v == "textured") s.material.shader = ShaderKind::textured;
      else if (v == "vertex_color") s.material.shader = ShaderKind::vertex_color;
      else if (v == "alpha_mask") s.material.shader = ShaderKind::alpha_mask;
      else if (v == "distance_field") s.material.shader = ShaderKind::distance_field;
      else bad();
    } else if (key == "texture") {
      if (!(in >> s.texture_path)) bad();
    } else if (key == "color") {
      // The colour is read into a local first, so a line that stops after three numbers leaves the
      // material's colour untouched.
      Color c;
      if (read_number(in, c.r) && read_number(in, c.g) && read_number(in, c.b) && read_number(in, c.a)) s.material.color = c;
      else bad();
    } else if (key == "queue") {
      float q = 0;
      // The range is checked before the conversion, which drops any fraction: 2000.7 becomes 2000.
      if (read_number(in, q) && q >= 0 && q <= 10000) s.material.queue = int(q);
      else bad();
    } else if (key == "layer") {
      std::string v;
      in >> v;
      if (v == "normal") s.material.layer = SortingLayer::normal;
      else if (v == "cursor") s.material.layer = SortingLayer::cursor;
      else bad();
    } else {
      s.problems.push_back("line " + std::to_string(n) + ": unknown setting '" + key + "'");
    }
  });
  return s;
}

}  // namespace engine
