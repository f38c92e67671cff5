#include "engine/host/web/browser_names.h"

#include <array>
#include <utility>

namespace engine::web {
namespace {

// Browser names that differ from the engine's. The browser's back keys (a TV remote's, a phone's)
// are the game's escape, as on the desktop.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> renamed = {{
    {"Enter", "return"},
    {" ", "space"},
    {"ArrowLeft", "left"},
    {"ArrowRight", "right"},
    {"ArrowUp", "up"},
    {"ArrowDown", "down"},
    {"PageUp", "pageup"},
    {"PageDown", "pagedown"},
    {"GoBack", "escape"},
    {"BrowserBack", "escape"},
    {"Unidentified", ""},
    {"Dead", ""},
}};

}  // namespace

std::string key_name_of(std::string_view dom_key) {
  for (const auto& [dom, engine_name] : renamed)
    if (dom == dom_key) return std::string(engine_name);
  std::string name(dom_key);
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return name;
}

std::string language_code_of(std::string_view tag) {
  std::string code;
  for (char c : tag) {
    if (c == '-' || c == '_') break;
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return "en";
    code += c;
  }
  return code.empty() ? "en" : code;
}

}  // namespace engine::web
