/*
 * Starts the opener program as a child process and returns at once, after arranging that finished
 * children leave no zombies.
 */
#include "engine/host/sdl/desktop_url_opener.h"

#include <signal.h>
#include <spawn.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"

extern char** environ;

namespace engine::sdl {
namespace {

// The opener's exit is not waited for: its children are reaped by the system.
void leave_children_unwaited() {
  // Set on the first call only, but it holds for every child of the process.
  static const bool done = [] {
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sa.sa_flags = SA_NOCLDWAIT;
    sigaction(SIGCHLD, &sa, nullptr);
    return true;
  }();
  (void)done;
}

}  // namespace

void open_url_on_desktop(const std::string& url) {
  leave_children_unwaited();
  std::string program = desktop_opener_program;
  std::string link = url;
  char* argv[] = {program.data(), link.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value, not errno.
  const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) log_line("desktop: could not start " + program + " for a link: " + std::strerror(error));
}

}  // namespace engine::sdl
