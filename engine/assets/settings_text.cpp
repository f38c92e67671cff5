/*
 * Each line is cut at its comment, and its stream is handed on standing just after the key, so the
 * callback pulls the values itself, for instance with read_number.
 */
#include "engine/assets/settings_text.h"

#include <cmath>
#include <cstdlib>

namespace engine {

void read_settings(std::string_view text, const SettingReader& each) {
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int n = 1; std::getline(lines, line); ++n) {
    if (auto h = line.find('#'); h != std::string::npos) line.resize(h);
    std::istringstream in(line);
    std::string key;
    if (in >> key) each(n, key, in);
  }
}

bool read_number(std::istream& in, float& out) {
  std::string w;
  if (!(in >> w)) return false;
  char* end = nullptr;
  const float v = std::strtof(w.c_str(), &end);
  // strtof stops at the first character it cannot use, so "1.5x" is refused.
  if (*end != 0 || !std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace engine
