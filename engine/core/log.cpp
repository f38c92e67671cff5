#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
// Enough for a long session's worth of lines; older ones are dropped first.
constexpr std::size_t max_kept_lines = 4096;

struct LogState {
  std::vector<std::string> lines;
  bool quiet = false;
};
LogState& state() {
  static LogState s;
  return s;
}
}  // namespace

void log_line(std::string line) {
  auto& s = state();
  if (!s.quiet) std::fprintf(stderr, "%s\n", line.c_str());
  if (s.lines.size() >= max_kept_lines) s.lines.erase(s.lines.begin(), s.lines.begin() + max_kept_lines / 4);
  s.lines.push_back(std::move(line));
}
const std::vector<std::string>& log_lines() { return state().lines; }
void clear_log() { state().lines.clear(); }
void set_log_quiet(bool quiet) { state().quiet = quiet; }

}  // namespace engine
