/*
 * Picks the folder for finished pictures from the first usable of three sources; it only builds
 * the path and creates nothing.
 */
#include "program/pictures_folder.h"

#include <cstdio>
#include <cstdlib>

namespace program {
namespace {

constexpr const char* game_folder = "/Dots";

std::string environment(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The first line `xdg-user-dir PICTURES` prints; empty when it is not installed.
std::string xdg_user_pictures() {
  // The shell drops its error output, so a missing tool just prints no line.
  FILE* p = popen("xdg-user-dir PICTURES 2>/dev/null", "r");
  if (!p) return "";
  char line[4096];
  std::string out = std::fgets(line, sizeof line, p) ? line : "";
  pclose(p);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

}  // namespace

std::string kept_pictures_folder() {
  if (std::string x = environment("XDG_PICTURES_DIR"); !x.empty()) return x + game_folder;
  const std::string home = environment("HOME");
  const std::string named = xdg_user_pictures();
  // A relative answer is passed over too. The empty test must stay ahead of front(), which needs a
  // character.
  if (!named.empty() && named != home && named.front() == '/') return named + game_folder;
  if (home.empty()) return "";
  return home + "/Pictures" + game_folder;
}

}  // namespace program
