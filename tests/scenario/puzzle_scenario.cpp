/*
 * Runs the real program on a script and stored values, and works out from the built page files
 * what its dumps should show. run_game and run_game_drawn differ in their host arguments and meet
 * in run_game_on, which writes the script, runs the program and parses both dumps. For places on
 * the screen, view_of copies the camera and picture out of a scene dump into a ScreenView; the
 * pixel functions rebuild a small engine scene from it and let the engine's own camera project the
 * points. The pointers from page_objects lead into the dump passed in, which must outlive them.
 */
#include "tests/scenario/puzzle_scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/mesh_file.h"
#include "engine/math/mat4.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "tests/support/text_files.h"

namespace puzzle_scenario {
namespace {

// Pads to two digits: page 7 lives in gen/page07, page 22 in gen/page22.
std::string page_dir(int page) {
  char name[16];
  std::snprintf(name, sizeof name, "page%02d", page);
  return std::string(DOTS_BIN_DIR) + "/gen/" + name;
}

// The dot sprite's circle with its outline, in the dot's own units (52.9 of 128 px across a
// 0.816-wide quad).
constexpr float dot_drawn_radius = 0.337f;

engine::Vec3 vec3_of(const testing_support::Json& a) {
  return {float(a[std::size_t(0)].n), float(a[std::size_t(1)].n), float(a[std::size_t(2)].n)};
}

// A scene with the view's camera and picture; `region` is a child of the picture stood up on it
// as the page's regions are.
struct ViewScene {
  // Owns the objects that camera and region point to, so those pointers are good only as long as
  // this ViewScene lives.
  engine::Scene scene;
  engine::Camera* camera = nullptr;
  engine::Object* region = nullptr;
  explicit ViewScene(const ScreenView& v) {
    engine::Object& cam = scene.create("camera");
    cam.set_local_position(v.camera_position);
    camera = &cam.add<engine::Camera>();
    camera->fov_y_degrees = v.fov;
    engine::Object& level = scene.create("level");
    level.set_local_position(v.level_position);
    level.set_local_rotation(v.level_rotation);
    level.set_local_scale(v.level_scale);
    // Being a child of the picture, the region takes on its position, turn and scale, so its world
    // matrix carries mesh points straight to the world.
    region = &scene.create("el", &level);
    region->set_local_rotation({90, 0, 0});
  }
};

// The test for empty is needed because all_of holds for an empty range. Names such as "el1" fail
// on their letters, which keeps them away from the stoi in dot_numbers.
bool is_number(const std::string& s) { return !s.empty() && std::all_of(s.begin(), s.end(), ::isdigit); }

}  // namespace

// The file starts with the number of dots, then gives index, x and y for each. A file that can't
// be opened leaves the count at 0 and yields an empty list; a negative count is raised to 0 before
// it becomes a size.
std::vector<DotRecord> dot_file(int page) {
  std::ifstream in(page_dir(page) + "/line.txt");
  int n = 0;
  in >> n;
  std::vector<DotRecord> dots(std::size_t(std::max(n, 0)));
  for (auto& d : dots) in >> d.index >> d.x >> d.y;
  return dots;
}

// Returns -1 when the file can't be opened, since reading from a failed stream leaves n as it was.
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
  // Fixed names inside the data folder: a second run there reuses these three paths while the
  // game's own data stays, which is how the tests play a restart.
  const std::string script_file = data.file("script.txt"), scene = data.file("scene.json"),
                    store = data.file("prefs.json");
  testing_support::write_text(script_file, script);
  std::vector<std::string> args = host_args;
  // The fixed seed makes runs repeatable. The arithmetic play test depends on it: it looks up the
  // right answers in one run and presses them in another.
  args.insert(args.end(), {"--seed", "5", "--lang", "en", "--data-dir", data.path(), "--script", script_file,
                           "--dump-scene", scene, "--dump-prefs", store});
  // Without a folder the option is left out altogether, and the program falls back on its own
  // choice.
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
                 const std::vector<std::string>& prefs, const std::string& assets_dir, const std::string& size) {
  std::vector<std::string> host_args{"--headless"};
  if (!size.empty()) host_args.insert(host_args.end(), {"--size", size});
  return run_game_on(host_args, data, script, prefs, assets_dir);
}

// The size equals the default width and height of ScreenView, so a view with those defaults fits
// the picture, which is written to screen.png in the data folder.
GameRun run_game_drawn(const testing_support::TempFolder& data, const std::string& script,
                       const std::vector<std::string>& prefs) {
  return run_game_on({"--size", "1280x720", "--screenshot", data.file("screen.png")}, data, script, prefs, "");
}

std::multimap<std::string, const testing_support::Json*> page_objects(const testing_support::Json& scene) {
  // A multimap because several objects may share a name, as the five dots of one arithmetic
  // example do; those of equal name keep their order in the dump.
  std::multimap<std::string, const testing_support::Json*> out;
  const std::string prefix = "app/level/";
  for (const auto& o : scene["objects"].a) {
    const std::string& path = o["path"].s;
    // Keeps direct children only: "app/level/4" passes, while "app/level/4/text" has another slash
    // after the prefix and is dropped.
    if (path.rfind(prefix, 0) == 0 && path.find('/', prefix.size()) == std::string::npos)
      out.emplace(o["name"].s, &o);
  }
  return out;
}

int thinning(int difficulty) { return difficulty == 1 ? 2 : difficulty == 2 ? 3 : 1; }

// The division must come first, to round down to a whole step: 12 dots at difficulty 2 give 11 / 3
// = 3, times 3 is 9, plus 1 is dot 10.
int last_dot(int dots, int difficulty) { return (dots - 1) / thinning(difficulty) * thinning(difficulty) + 1; }

// Mode 6 at difficulty 1 gives "d1m_0"; difficulty 0 adds no digit. The mode indexes the table
// directly and must lie between 0 and 6.
std::string dot_key(int mode, int difficulty) {
  static const char* const mode_part[] = {"", "", "a", "", "r", "o", "m"};
  return std::string("d") + (difficulty > 0 ? std::to_string(difficulty) : "") + mode_part[mode] + "_0";
}

// Takes world values, because ViewScene puts the camera and the picture at the top of its scene,
// without the parents they have in the game. Of the camera only position and field of view are
// kept, so the rebuilt one is unturned.
ScreenView view_of(const testing_support::Json& scene, float width, float height) {
  ScreenView v;
  v.width = width;
  v.height = height;
  for (const auto& o : scene["objects"].a)
    if (o.has("camera")) {
      v.camera_position = vec3_of(o["world"]["position"]);
      v.fov = float(o["camera"]["fov"].n);
    }
  const auto& level = testing_support::dumped_object(scene, "app/level")["world"];
  v.level_position = vec3_of(level["position"]);
  v.level_rotation = vec3_of(level["rotation"]);
  v.level_scale = vec3_of(level["scale"]);
  return v;
}

engine::Vec2 pixel_of(const ScreenView& view, engine::Vec3 world) {
  ViewScene s(view);
  const engine::Vec3 p = s.camera->world_to_screen(world, view.width, view.height);
  return {p.x, p.y};
}

// A throwaway object with the dumped world transform carries the local point to the world; the
// other overload then projects it.
engine::Vec2 pixel_of(const ScreenView& view, const testing_support::Json& object, engine::Vec3 local) {
  engine::Scene scene;
  engine::Object& o = scene.create("o");
  o.set_local_position(vec3_of(object["world"]["position"]));
  o.set_local_rotation(vec3_of(object["world"]["rotation"]));
  o.set_local_scale(vec3_of(object["world"]["scale"]));
  return pixel_of(view, o.world_matrix().transform_point(local));
}

namespace {

std::optional<engine::MeshData> region_mesh(int page, int number) {
  const auto bytes = engine::read_whole_file(page_dir(page) + "/region" + std::to_string(number) + ".mesh");
  if (!bytes) return std::nullopt;
  return engine::decode_mesh(bytes->data(), bytes->size());
}

}  // namespace

// The middle of a triangle with any area lies inside it, so this point is on the region even where
// the region is thin or curved and its overall centre would fall outside. A missing mesh gives the
// world origin.
engine::Vec3 region_world_point(int page, int number, const ScreenView& view) {
  const auto mesh = region_mesh(page, number);
  if (!mesh) return {};
  engine::Vec3 best{};
  // Below any real area, so the first triangle is taken even if it is flat.
  float best_area = -1;
  for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
    engine::Vec3 v[3];
    for (int k = 0; k < 3; ++k) {
      const auto& p = mesh->positions[mesh->indices[i + std::size_t(k)]];
      v[k] = {p.x, p.y, p.z};
    }
    // This length is twice the area, which doesn't matter for finding the largest.
    const float area = engine::length(engine::cross(v[1] - v[0], v[2] - v[0]));
    if (area > best_area) best_area = area, best = (v[0] + v[1] + v[2]) * (1.0f / 3);
  }
  ViewScene s(view);
  return s.region->world_matrix().transform_point(best);
}

engine::Vec2 region_pixel(int page, int number, const ScreenView& view) {
  return pixel_of(view, region_world_point(page, number, view));
}

std::vector<engine::Vec2> region_pixels(int page, int number, const ScreenView& view) {
  std::vector<engine::Vec2> out;
  const auto mesh = region_mesh(page, number);
  if (!mesh) return out;
  ViewScene s(view);
  for (const auto& p : mesh->positions) out.push_back(pixel_of(view, s.region->world_matrix().transform_point({p.x, p.y, p.z})));
  return out;
}

// Measures the radius by projecting a second point, one radius along world x from the centre, so
// distance and field of view are accounted for. At world scale 1 that point is 0.337 units away.
DotOnScreen dot_on_screen(const testing_support::Json& scene, int number, const ScreenView& view) {
  const auto& world = testing_support::dumped_object(scene, "app/level/" + std::to_string(number))["world"];
  const engine::Vec3 centre = vec3_of(world["position"]);
  const float radius = dot_drawn_radius * float(world["scale"][std::size_t(0)].n);
  const engine::Vec2 c = pixel_of(view, centre), edge = pixel_of(view, centre + engine::Vec3{radius, 0, 0});
  return {c, std::hypot(edge.x - c.x, edge.y - c.y)};
}

int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  // Moves on by one character after each find, so overlapping occurrences count too: "aa" occurs
  // twice in "aaa".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::vector<int> dot_numbers(const testing_support::Json& scene) {
  // The names arrive in text order, with "10" before "2". The set of ints puts them in numeric
  // order and merges dots that share a number.
  std::set<int> numbers;
  for (const auto& [name, o] : page_objects(scene))
    if (is_number(name)) numbers.insert(std::stoi(name));
  return {numbers.begin(), numbers.end()};
}

}  // namespace puzzle_scenario
