/*
 * Gathers lines in one shared state, writes them to stderr and keeps the recent ones in memory.
 * Failures that recur are counted by kind and summed up at exit. The helpers that are handed the
 * state leave locking to their callers, because the mutex is not recursive: code that holds it
 * must call write_line, not log_line.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace engine {
namespace {
// Enough for a long session's worth of lines; older ones are dropped first.
constexpr std::size_t max_kept_lines = 4096;
#ifndef DOTS_WRITE_DETAIL_LINES
#define DOTS_WRITE_DETAIL_LINES 1
#endif
constexpr bool detail_lines_written = DOTS_WRITE_DETAIL_LINES;

struct Repeats {
  std::string first_line;
  long more_times = 0;
};

// Lines may come from a helper thread (the sound device opens beside the window).
struct LogState {
  std::mutex mutex;
  std::vector<std::string> lines;
  std::uint64_t total = 0;  // lines ever kept, never reset
  bool quiet = false;
  std::map<std::string, Repeats> logged_once;  // by kind
  bool summary_at_exit = false;
};
LogState& state() {
  static LogState s;
  return s;
}

void write_line(LogState& s, std::string line, bool written = true) {
  if (written && !s.quiet) std::fprintf(stderr, "%s\n", line.c_str());
  // Drops the oldest quarter in one go, 1024 of 4096 lines, so the shift of the whole vector comes
  // once per 1024 new lines and not with each one.
  if (s.lines.size() >= max_kept_lines) s.lines.erase(s.lines.begin(), s.lines.begin() + max_kept_lines / 4);
  s.lines.push_back(std::move(line));
  ++s.total;
}

std::vector<std::string> summary_of(const LogState& s) {
  std::vector<std::string> summary;
  for (const auto& [kind, repeats] : s.logged_once)
    if (repeats.more_times > 0)
      summary.push_back("Happened " + std::to_string(repeats.more_times) + " more time" +
                        (repeats.more_times == 1 ? "" : "s") + " this run: " + repeats.first_line);
  return summary;
}

void log_summary_at_exit() {
  auto& s = state();
  const std::lock_guard<std::mutex> lock(s.mutex);
  for (auto& line : summary_of(s)) write_line(s, std::move(line));
}

void keep_line(std::string line, bool written) {
  auto& s = state();
  const std::lock_guard<std::mutex> lock(s.mutex);
  write_line(s, std::move(line), written);
}
}  // namespace

void log_line(std::string line) { keep_line(std::move(line), true); }
void log_detail(std::string line) { keep_line(std::move(line), detail_lines_written); }
const std::vector<std::string>& log_lines() { return state().lines; }
std::vector<std::string> log_lines_since(std::uint64_t& seen) {
  auto& s = state();
  const std::lock_guard<std::mutex> lock(s.mutex);
  // Works from the running total, so lines dropped from the front do not upset it: with a total of
  // 5000, a `seen` of 4990 gives the last 10 lines, and 0 gives as many as are still kept. The
  // inner min stops a `seen` above the total from wrapping round.
  const std::uint64_t fresh = std::min<std::uint64_t>(s.total - std::min(seen, s.total), s.lines.size());
  seen = s.total;
  return {s.lines.end() - std::ptrdiff_t(fresh), s.lines.end()};
}
void clear_log() {
  auto& s = state();
  const std::lock_guard<std::mutex> lock(s.mutex);
  // The total stays as it is, so a reader's `seen` from before the clearing still fits.
  s.lines.clear();
  s.logged_once.clear();
}
void set_log_quiet(bool quiet) { state().quiet = quiet; }

bool log_once(const std::string& kind, std::string line) {
  auto& s = state();  // made before the exit hook is registered, so it outlives the hook
  const std::lock_guard<std::mutex> lock(s.mutex);
  if (!s.summary_at_exit) {
    s.summary_at_exit = true;
    std::atexit(log_summary_at_exit);
  }
  // Stores a copy, since `line` is still to be written below. A known kind keeps its first line:
  // three calls leave a count of 2.
  auto [it, first] = s.logged_once.try_emplace(kind, Repeats{line});
  if (!first) {
    ++it->second.more_times;
    return false;
  }
  write_line(s, std::move(line));
  return true;
}

std::vector<std::string> repeat_summary() {
  auto& s = state();
  const std::lock_guard<std::mutex> lock(s.mutex);
  return summary_of(s);
}

}  // namespace engine
