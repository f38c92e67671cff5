#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
std::vector<std::string>& lines() {
  static std::vector<std::string> kept;
  return kept;
}
}  // namespace

void log_line(std::string line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  lines().push_back(std::move(line));
}

const std::vector<std::string>& log_lines() { return lines(); }

void clear_log() { lines().clear(); }

}  // namespace engine
