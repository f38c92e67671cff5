#include "tests/scenario/menus_scenario.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace menus_scenario {

using testing_support::Json;

puzzle_scenario::GameRun run(const testing_support::TempFolder& data, const std::string& script,
                             const std::vector<std::string>& prefs, const std::vector<std::string>& options) {
  const std::string script_file = data.file("script.txt"), scene = data.file("scene.json"),
                    store = data.file("prefs.json");
  testing_support::write_text(script_file, script);
  std::vector<std::string> args{"--headless", "--seed", "5", "--lang", "en", "--data-dir", data.path(),
                                "--script", script_file, "--dump-scene", scene, "--dump-prefs", store};
  for (const auto& p : prefs) args.insert(args.end(), {"--pref", p});
  args.insert(args.end(), options.begin(), options.end());
  puzzle_scenario::GameRun r;
  r.result = testing_support::run_dots(args);
  r.scene = testing_support::parse_json(testing_support::read_text(scene));
  r.prefs = testing_support::parse_json(testing_support::read_text(store));
  return r;
}

std::string press(const std::string& name) {
  return "point " + name + "\nframes 1\nmouse_down\nframes 1\nmouse_up\nframes 1\n";
}

std::string escape() { return "key_down escape\nframes 1\nkey_up escape\nframes 1\n"; }

bool shows_page(const Json& scene, int page) {
  const auto dots = puzzle_scenario::dot_file(page);
  const Json& first = testing_support::dumped_object(scene, "app/level/1");
  if (dots.empty() || first.type != Json::Type::object) return false;
  // The page is turned about the vertical axis: page x appears as local -x.
  const Json& p = first["local"]["position"];
  return std::fabs(p[0].n + dots.front().x) < 1e-3 && std::fabs(p[1].n - dots.front().y) < 1e-3;
}

bool exists(const Json& scene, const std::string& path) {
  return testing_support::dumped_object(scene, path).type != Json::Type::null;
}

Pixel screen_pixel(const Json& scene, const std::string& path, int width, int height) {
  const Json& camera = testing_support::dumped_object(scene, "camera");
  const Json& p = testing_support::dumped_object(scene, path)["world"]["position"];
  const double distance = p[2].n - camera["world"]["position"][2].n;
  const double half_h = distance * std::tan(camera["camera"]["fov"].n * std::numbers::pi / 360),
               half_w = half_h * width / height;
  return {(p[0].n / half_w + 1) * width / 2, (p[1].n / half_h + 1) * height / 2};
}

std::string steer(Pixel from, Pixel to, double step) {
  std::string s;
  const auto along = [&](const char* axis, double distance) {
    const long frames = std::lround(std::fabs(distance) / step);
    if (frames == 0) return;
    s += std::string("pad_axis ") + axis + (distance > 0 ? " 1\n" : " -1\n") + "frames " + std::to_string(frames) +
         "\npad_axis " + axis + " 0\n";
  };
  along("left_x", to.x - from.x);
  along("left_y", to.y - from.y);
  return s + "frames 1\n";
}

// The share of the screen height the cursor crosses in one frame of 1/60 s with the stick fully
// over (the game divides its step by the frame time).
constexpr double pad_share_a_frame = 0.00018 * 60;

double pad_step(int height) { return pad_share_a_frame * height; }

int count_lines(const std::string& output, const std::string& line) {
  int n = 0;
  std::istringstream in(output);
  for (std::string l; std::getline(in, l);) n += l == line;
  return n;
}

}  // namespace menus_scenario
