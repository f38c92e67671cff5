#include "tests/scenario/puzzle_scenario.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/text_files.h"

namespace puzzle_scenario {
namespace {

std::string page_dir(int page) {
  char name[16];
  std::snprintf(name, sizeof name, "page%02d", page);
  return std::string(DOTS_BIN_DIR) + "/gen/" + name;
}

bool is_number(const std::string& s) { return !s.empty() && std::all_of(s.begin(), s.end(), ::isdigit); }

}  // namespace

std::vector<DotRecord> dot_file(int page) {
  std::ifstream in(page_dir(page) + "/line.txt");
  int n = 0;
  in >> n;
  std::vector<DotRecord> dots(std::size_t(std::max(n, 0)));
  for (auto& d : dots) in >> d.index >> d.x >> d.y;
  return dots;
}

int region_count(int page) {
  std::ifstream in(page_dir(page) + "/model.txt");
  int n = -1;
  in >> n;
  return n;
}

std::string page_bundle_path(int page) {
  char name[16];
  std::snprintf(name, sizeof name, "page%02d.bndl", page);
  return std::string(DOTS_ASSET_DIR) + "/" + name;
}

namespace {

GameRun run_game_on(const std::vector<std::string>& host_args, const testing_support::TempFolder& data,
                    const std::string& script, const std::vector<std::string>& prefs, const std::string& assets_dir) {
  const std::string script_file = data.file("script.txt"), scene = data.file("scene.json"),
                    store = data.file("prefs.json");
  testing_support::write_text(script_file, script);
  std::vector<std::string> args = host_args;
  args.insert(args.end(), {"--seed", "5", "--lang", "en", "--data-dir", data.path(), "--script", script_file,
                           "--dump-scene", scene, "--dump-prefs", store});
  if (!assets_dir.empty()) args.insert(args.end(), {"--assets", assets_dir});
  for (const auto& p : prefs) args.insert(args.end(), {"--pref", p});
  GameRun run;
  run.result = testing_support::run_dots(args);
  run.scene = testing_support::parse_json(testing_support::read_text(scene));
  run.prefs = testing_support::parse_json(testing_support::read_text(store));
  return run;
}

}  // namespace

GameRun run_game(const testing_support::TempFolder& data, const std::string& script,
                 const std::vector<std::string>& prefs, const std::string& assets_dir) {
  return run_game_on({"--headless"}, data, script, prefs, assets_dir);
}

GameRun run_game_drawn(const testing_support::TempFolder& data, const std::string& script,
                       const std::vector<std::string>& prefs) {
  return run_game_on({"--size", "1280x720", "--screenshot", data.file("screen.png")}, data, script, prefs, "");
}

std::multimap<std::string, const testing_support::Json*> page_objects(const testing_support::Json& scene) {
  std::multimap<std::string, const testing_support::Json*> out;
  const std::string prefix = "app/level/";
  for (const auto& o : scene["objects"].a) {
    const std::string& path = o["path"].s;
    if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
      out.emplace(o["name"].s, &o);
  }
  return out;
}

int thinning(int difficulty) { return difficulty == 1 ? 2 : difficulty == 2 ? 3 : 1; }

int last_dot(int dots, int difficulty) { return (dots - 1) / thinning(difficulty) * thinning(difficulty) + 1; }

std::string dot_key(int mode, int difficulty) {
  static const char* const mode_part[] = {"", "", "a", "", "r", "o", "m"};
  return std::string("d") + (difficulty > 0 ? std::to_string(difficulty) : "") + mode_part[mode] + "_0";
}

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::vector<int> dot_numbers(const testing_support::Json& scene) {
  std::set<int> numbers;
  for (const auto& [name, o] : page_objects(scene))
    if (is_number(name)) numbers.insert(std::stoi(name));
  return {numbers.begin(), numbers.end()};
}

}  // namespace puzzle_scenario
