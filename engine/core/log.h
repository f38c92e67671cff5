#pragma once
// The platform log: plain lines on stderr, also kept in memory so tests can read them.
#include <string>
#include <vector>

namespace engine {

void log_line(std::string line);
// A line about one small event (a tap, a click): kept like any other, but written to stderr only
// by builds that ask for such detail (all but the browser's release build).
void log_detail(std::string line);
const std::vector<std::string>& log_lines();
void clear_log();
// Stops writing to stderr (the lines are still kept); for tests that make many on purpose.
void set_log_quiet(bool quiet);

}  // namespace engine
