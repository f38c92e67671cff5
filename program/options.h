#pragma once
// The command line of `dots`: the contract for scenario tests, bug reports and demos.
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace program {

struct Options {
  bool headless = false;
  std::string data_dir;     // empty: the user's data folder
  std::string assets_dir;   // empty: beside the program
  int width = 1280, height = 720;
  float dpi = 96;
  std::string lang;         // empty: the environment's language
  bool tv = false;
  bool seed_given = false;
  unsigned seed = 1;
  float dt = 1.0f / 60.0f;
  bool dt_given = false;
  long frames = -1;         // -1: no limit
  std::vector<std::pair<std::string, std::variant<int, std::string>>> prefs;
  std::string script;
  std::string dump_scene, dump_prefs, screenshot;
  bool demo = false;
  bool full_redraw = false;  // draw every frame whole instead of only what changed
  int demo_pages = 1;       // pages the demo plays in turn
  std::string scene = "game";  // or the developer scenes "probe", "render" and "widgets"
  bool help = false;
  bool version = false;

  // Runs that step time exactly, so they repeat frame for frame: headless ones, and windows that
  // take a screenshot, play a script or were given a step.
  bool stepped() const { return headless || dt_given || !script.empty() || !screenshot.empty(); }
};

struct ParseResult {
  Options options;
  std::string error;  // non-empty: the message to print, exit status 2
};

ParseResult parse_options(const std::vector<std::string>& args);
std::string usage();
// $XDG_DATA_HOME/dots, else ~/.local/share/dots.
std::string default_data_dir();
// The system language from LC_ALL / LC_MESSAGES / LANG ("de_DE.UTF-8" -> "de"); "en" when unset.
std::string environment_language();

}  // namespace program
