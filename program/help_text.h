#pragma once
// What `dots --help` and `dots --version` print on standard output.
#include <string>

namespace program {

// The usage line and `other_usage` (the program's other ways of being run, one usage line each), a
// sentence on the game, then each option with its meaning.
std::string help_text(const std::string& other_usage = "");
// The program's name and version, e.g. "dots 0.1.0".
std::string version_text();

}  // namespace program
