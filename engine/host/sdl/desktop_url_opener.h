#pragma once
// The desktop's link opener: the system's `xdg-open`, found on PATH and started with the link as
// its one argument (no shell, so nothing in the link is ever read as a command). The game does not
// wait for it; a failure to start it is logged.
#include <string>

namespace engine::sdl {

inline constexpr const char* desktop_opener_program = "xdg-open";

void open_url_on_desktop(const std::string& url);

}  // namespace engine::sdl
