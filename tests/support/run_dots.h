#pragma once
// Runs the real `dots` program for scenario tests and reads back what it wrote.
#include <string>
#include <vector>

#include "tests/support/json.h"

namespace testing_support {

struct RunResult {
  int status = -1;     // exit status
  std::string output;  // stdout and stderr together
};

// Runs build/dots with these arguments (each passed as one word).
RunResult run_dots(const std::vector<std::string>& args);
// Runs any program (a path, or a name looked up in PATH) the same way.
RunResult run_program(const std::string& program, const std::vector<std::string>& args);
// The object of a scene dump with this path, or null JSON.
const Json& dumped_object(const Json& dump, const std::string& path);

}  // namespace testing_support
