#include "tests/scenario/painting_script.h"

#include <cstdio>

#include "engine/assets/mesh_file.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "tests/scenario/puzzle_scenario.h"

namespace painting_script {
namespace {

struct PagePlacement {
  engine::Scene scene;
  engine::Camera* camera = nullptr;
  engine::Object* region = nullptr;
  PagePlacement() {
    engine::Object& cam = scene.create("camera");
    cam.set_local_position({0, 0, -100.1f});
    camera = &cam.add<engine::Camera>();
    engine::Object& level = scene.create("level");
    level.set_local_position({-22.787f, -20.087f, -51.121f});
    level.set_local_rotation({0, 180, 0});
    region = &scene.create("el", &level);
    region->set_local_rotation({90, 0, 0});
  }
};

}  // namespace

engine::Vec3 region_world_point(int number) {
  char path[64];
  std::snprintf(path, sizeof path, "/gen/page%02d/region%d.mesh", page, number);
  const auto bytes = engine::read_whole_file(std::string(DOTS_BIN_DIR) + path);
  const auto mesh = engine::decode_mesh(bytes->data(), bytes->size());
  engine::Vec3 best{};
  float best_area = -1;
  for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    engine::Vec3 v[3];
    for (int k = 0; k < 3; ++k) {
      const auto& p = mesh->positions[mesh->indices[i + std::size_t(k)]];
      v[k] = {p.x, p.y, p.z};
    }
    const float area = engine::length(engine::cross(v[1] - v[0], v[2] - v[0]));
    if (area > best_area) best_area = area, best = (v[0] + v[1] + v[2]) * (1.0f / 3);
  }
  PagePlacement placed;
  return placed.region->world_matrix().transform_point(best);
}

engine::Vec2 region_pixel(int number) {
  PagePlacement placed;
  const engine::Vec3 s = placed.camera->world_to_screen(region_world_point(number), 1280, 720);
  return {s.x, s.y};
}

std::string tap_region(int number) {
  const engine::Vec2 p = region_pixel(number);
  return "mouse " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nmouse_down\nframes 1\nmouse_up\nframes 2\n";
}

std::string tap_pot(int pot) { return "point color" + std::to_string(pot) + "\nmouse_down\nframes 1\nmouse_up\nframes 2\n"; }

std::string join_all_dots() {
  std::string s = std::string(puzzle_scenario::settle) + "point level/1\nmouse_down\n";
  for (int a = 1; a <= 12; ++a) s += "point level/" + std::to_string(a) + "\nframes 2\n";
  return s + "mouse_up\nframes 260\n";  // the celebration is over, the pots are out
}

std::map<int, int> stored_regions(const testing_support::Json& prefs, int mode) {
  std::map<int, int> out;
  const std::string m = std::to_string(mode);
  const int n = prefs["m" + m + "c_0"].as_int();
  for (int j = 0; j < n; ++j) {
    const int packed = int(prefs["m" + m + "a_0_" + std::to_string(j)].n);
    out[packed & 0xFF] = packed;
  }
  return out;
}

}  // namespace painting_script
