#pragma once
// The game's log: plain lines, written to stderr and kept in memory so that tests and the debug
// overlay can read them back.
#include <string>
#include <vector>

namespace engine {

// Appends one line to the log (a trailing line feed is not needed).
void log_line(std::string line);

// Every line logged since the start or the last clear_log(), oldest first.
const std::vector<std::string>& log_lines();

void clear_log();

}  // namespace engine
