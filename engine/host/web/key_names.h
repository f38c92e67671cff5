#pragma once
// The engine's key names for the browser's keys (KeyboardEvent.key): the names the desktop host
// gives ("escape", "return", "space", "left", "a", "f11", ...).
#include <string>
#include <string_view>

namespace engine::web {

// "" for keys the browser cannot name ("Unidentified", dead keys of a compose sequence).
std::string key_name_of(std::string_view dom_key);

}  // namespace engine::web
