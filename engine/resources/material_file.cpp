#include "engine/resources/material_file.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {
bool read_float(std::istringstream& in, float& out) {
  std::string w;
  if (!(in >> w)) return false;
  char* end = nullptr;
  out = std::strtof(w.c_str(), &end);
  return *end == 0 && std::isfinite(out);
}
}  // namespace

MaterialSource parse_material(std::string_view text, std::string name) {
  MaterialSource s;
  s.material.name = std::move(name);
  std::istringstream lines{std::string(text)};
  std::string line;
  int n = 0;
  while (std::getline(lines, line)) {
    ++n;
    if (auto h = line.find('#'); h != std::string::npos) line.resize(h);
    std::istringstream in(line);
    std::string key;
    if (!(in >> key)) continue;
    auto bad = [&] { s.problems.push_back("line " + std::to_string(n) + ": bad '" + key + "'"); };
    if (key == "shader") {
      std::string v;
      in >> v;
      if (v == "textured") s.material.shader = ShaderKind::textured;
      else if (v == "vertex_color") s.material.shader = ShaderKind::vertex_color;
      else if (v == "alpha_mask") s.material.shader = ShaderKind::alpha_mask;
      else if (v == "distance_field") s.material.shader = ShaderKind::distance_field;
      else bad();
    } else if (key == "texture") {
      if (!(in >> s.texture_path)) bad();
    } else if (key == "color") {
      Color c;
      if (read_float(in, c.r) && read_float(in, c.g) && read_float(in, c.b) && read_float(in, c.a)) s.material.color = c;
      else bad();
    } else if (key == "queue") {
      float q = 0;
      if (read_float(in, q) && q >= 0 && q <= 10000) s.material.queue = int(q);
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
  }
  return s;
}

}  // namespace engine
