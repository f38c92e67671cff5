#include "tests/scenario/menus_scenario.h"

#include <cmath>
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

int count_lines(const std::string& output, const std::string& line) {
  int n = 0;
  std::istringstream in(output);
  for (std::string l; std::getline(in, l);) n += l == line;
  return n;
}

}  // namespace menus_scenario
