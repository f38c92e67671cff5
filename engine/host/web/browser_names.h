#pragma once
// Names the browser gives, in the engine's terms.
#include <string>
#include <string_view>

namespace engine::web {

// The engine's name of a key (KeyboardEvent.key): the names the desktop host gives ("escape",
// "return", "space", "left", "a", "f11", ...). "" for keys the browser cannot name
// ("Unidentified", the dead keys of a compose sequence).
std::string key_name_of(std::string_view dom_key);

// The game's language code of a browser language tag (navigator.language): "de-AT" -> "de";
// "en" when the tag names none.
std::string language_code_of(std::string_view language_tag);

}  // namespace engine::web
