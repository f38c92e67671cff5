#pragma once
// The host that shows the game to a person in the desktop build: an SDL window. (The browser build
// has an entry point of its own, program/web_main.cpp, drawing on the page's canvas.)
#include <memory>
#include <string>

#include "engine/host/host.h"
#include "program/options.h"

namespace program {

// Null, with a one-line reason in `error`, when no window can be had.
std::unique_ptr<engine::Host> open_window_host(const Options& options, std::string& error);

}  // namespace program
