#include "program/asset_dir.h"

#include <unistd.h>

#include <climits>
#include <filesystem>

#include "engine/core/log.h"

namespace program {
namespace {

// The bundle every run loads first: its presence marks a folder of game data.
constexpr const char* marker_bundle = "app.bndl";

}  // namespace

std::string program_dir(const char* argv0) {
  char buf[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string p = n > 0 ? std::string(buf, std::size_t(n)) : std::string(argv0 ? argv0 : "");
  const auto slash = p.rfind('/');
  return slash == std::string::npos ? "." : p.substr(0, slash);
}

std::string find_assets_dir(const std::string& program_dir) {
  // A build folder keeps the bundles in assets/ beside the program; an installed game in its data
  // folder, whose path from the program's folder the build was configured with.
  const std::string candidates[] = {program_dir + "/assets", program_dir + "/" + DOTS_INSTALLED_ASSETS};
  std::error_code ec;
  for (const std::string& dir : candidates)
    if (std::filesystem::is_regular_file(dir + "/" + marker_bundle, ec)) return dir;
  engine::log_line("no game data found in " + candidates[0] + " or " + candidates[1] +
                    "; pass --assets DIR to name the folder of the bundles");
  return candidates[0];
}

}  // namespace program
