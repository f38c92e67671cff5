#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
// Enough for a long session's worth of lines; older ones are dropped first.
constexpr std::size_t max_kept_lines = 4096;
#ifndef DOTS_WRITE_DETAIL_LINES
#define DOTS_WRITE_DETAIL_LINES 1
#endif
constexpr bool detail_lines_written = DOTS_WRITE_DETAIL_LINES;

// Lines may come from a helper thread (the sound device opens beside the window).
struct LogState {
  std::mutex mutex;
  std::vector<std::string> lines;
  bool quiet = false;
};
LogState& state() {
  static LogState s;
  return s;
}

void keep_line(std::string line, bool written) {
  auto& s = state();
  const std::lock_guard<std::mutex> lock(s.mutex);
  if (written && !s.quiet) std::fprintf(stderr, "%s\n", line.c_str());
  if (s.lines.size() >= max_kept_lines) s.lines.erase(s.lines.begin(), s.lines.begin() + max_kept_lines / 4);
  s.lines.push_back(std::move(line));
}
}  // namespace

void log_line(std::string line) { keep_line(std::move(line), true); }
void log_detail(std::string line) { keep_line(std::move(line), detail_lines_written); }
const std::vector<std::string>& log_lines() { return state().lines; }
void clear_log() { state().lines.clear(); }
void set_log_quiet(bool quiet) { state().quiet = quiet; }

}  // namespace engine
