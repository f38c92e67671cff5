#pragma once
// The platform log: plain lines on stderr, also kept in memory so tests can read them.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

void log_line(std::string line);
// A line about one small event (a tap, a click): kept like any other, but written to stderr only
// by builds that ask for such detail (all but the browser's release build).
void log_detail(std::string line);
const std::vector<std::string>& log_lines();
// The lines logged since the call that left `seen` where it is (as many of them as are still
// kept, oldest first); `seen` moves past them. Start from 0 for every line kept so far.
std::vector<std::string> log_lines_since(std::uint64_t& seen);
// Empties the kept lines and forgets the failures logged once (a fresh log, as at start).
void clear_log();
// Stops writing to stderr (the lines are still kept); for tests that make many on purpose.
void set_log_quiet(bool quiet);

// For a failure that may recur all through a run (a save into a read-only folder, tried every
// second): the first line of each `kind` is logged, later ones of that kind are only counted, and
// when the program exits one line per kind says how many more times it happened. True when the
// line was logged now.
bool log_once(const std::string& kind, std::string line);
// Those closing lines, one per kind that recurred, as they are logged at exit.
std::vector<std::string> repeat_summary();

}  // namespace engine
