#pragma once
// The game's plain-text settings files (materials, particle effects): one setting a line, a key and
// then its values, `#` starts a comment, blank lines are skipped.
#include <functional>
#include <istream>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

using SettingReader = std::function<void(int line_number, const std::string& key, std::istringstream& values)>;

void read_settings(std::string_view text, const SettingReader& each);
// The next word as a finite number; false (and `out` untouched) otherwise.
bool read_number(std::istream& in, float& out);

}  // namespace engine
