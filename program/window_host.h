#pragma once
// The host that shows the game to a person: the desktop window (or, in the browser build, the
// page's canvas). Which one is linked is the build's choice; the program only asks for it.
#include <memory>
#include <string>

#include "engine/host/host.h"
#include "program/options.h"

namespace program {

// Null, with a one-line reason in `error`, when no window can be had.
std::unique_ptr<engine::Host> open_window_host(const Options& options, std::string& error);

}  // namespace program
