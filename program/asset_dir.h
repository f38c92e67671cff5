#pragma once
// Where the game's bundles are when no --assets is given: beside the program in a build folder, or
// in the data folder of an installed game, found by the path from the program's own folder.
#include <string>

namespace program {

// The folder the running program lives in (from /proc/self/exe, else from argv[0]).
std::string program_dir(const char* argv0);
// The first of the program's candidate folders that holds the application bundle; when none does,
// a log line names the folders tried and the build folder's place is returned.
std::string find_assets_dir(const std::string& program_dir);

}  // namespace program
