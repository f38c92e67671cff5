/*
 * Builds script text for the real program, runs it, and reads back what it dumped, for the menu
 * tests. The press, escape and steering helpers only return script lines; run hands them to one
 * headless process and returns its output with the parsed scene and stored values. The other
 * helpers judge that result. Steering needs pixels, which come from an object's place in a dump,
 * so a test that steers first needs a run to measure from.
 */
#include "tests/scenario/menus_scenario.h"

#include <cmath>
#include <numbers>
#include <sstream>

namespace menus_scenario {

using testing_support::Json;

puzzle_scenario::GameRun run(const testing_support::TempFolder& data, const std::string& script,
                             const std::vector<std::string>& prefs, const std::vector<std::string>& options) {
  // All three files lie in the folder that is also the data directory, so a second run with the
  // same folder starts from the values the first one stored and overwrites its dumps.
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
  // Each step gets a frame of its own, so the pointer is in place before the button goes down and
  // the press is seen before the release; one press costs three frames.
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

HalfView half_view(const Json& scene, double z, int width, int height) {
  const Json& camera = testing_support::dumped_object(scene, "camera");
  const double distance = z - camera["world"]["position"][2].n;
  // The field of view is the full vertical angle in degrees, so dividing by 360 both halves it and
  // turns it into radians: 60 degrees gives tan(30°), about 0.577 of the distance.
  const double h = distance * std::tan(camera["camera"]["fov"].n * std::numbers::pi / 360);
  return {h * width / height, h};
}

Pixel screen_pixel(const Json& scene, const std::string& path, int width, int height) {
  const Json& p = testing_support::dumped_object(scene, path)["world"]["position"];
  const HalfView view = half_view(scene, p[2].n, width, height);
  // This holds for a camera looking straight along z from x = y = 0: world x 0 falls on pixel 640
  // of 1280, and x = view.w on 1280.
  return {(p[0].n / view.w + 1) * width / 2, (p[1].n / view.h + 1) * height / 2};
}

// The share of the screen height the brush crosses in one frame of 1/60 s with the stick fully
// over (the game divides its step by the frame time); the direction pad moves it at half that.
constexpr double stick_share_a_frame = 0.00018 * 60, pad_share_of_stick = 0.5;

std::string steer(Pixel from, Pixel to, int height, Steering how) {
  const bool keys = how == Steering::arrow_keys;
  const double step = stick_share_a_frame * height * (keys ? pad_share_of_stick : 1);
  std::string s;
  const auto along = [&](const char* axis, const char* lower, const char* higher, double distance) {
    // Only whole frames can be held. At height 720 the stick's step is 7.776 pixels, so a distance
    // of 100 takes 13 frames and ends near 101; the arrow keys take 26 frames of 3.888.
    const long frames = std::lround(std::fabs(distance) / step);
    if (frames == 0) return;
    const std::string held = "frames " + std::to_string(frames) + "\n";
    const std::string key = distance > 0 ? higher : lower;
    if (keys)
      s += "key_down " + key + "\n" + held + "key_up " + key + "\n";
    else
      s += std::string("pad_axis ") + axis + (distance > 0 ? " 1\n" : " -1\n") + held + "pad_axis " + axis + " 0\n";
  };
  along("left_x", "left", "right", to.x - from.x);
  along("left_y", "down", "up", to.y - from.y);
  return s + "frames 1\n";
}

std::string primary_press(Steering how) {
  return how == Steering::arrow_keys ? "key_down return\nframes 1\nkey_up return\nframes 1\n"
                                     : "pad_down action1\nframes 1\npad_up action1\nframes 1\n";
}

int count_lines(const std::string& output, const std::string& line) {
  int n = 0;
  std::istringstream in(output);
  for (std::string l; std::getline(in, l);) n += l == line;
  return n;
}

}  // namespace menus_scenario
