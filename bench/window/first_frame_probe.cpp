// A measuring aid for the window figures, loaded into a program with LD_PRELOAD: when the program
// presents its frame number $DOTS_PROBE_FRAME (from 1) through SDL_GL_SwapWindow, the wall-clock
// time in nanoseconds is written to the file $DOTS_PROBE_OUT. Given the time the program was
// launched, that is how long its picture took to appear, without what quitting costs afterwards;
// the bare window and the game are measured the same way. Under callgrind, counting stops there too.
#include <SDL.h>
#include <dlfcn.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

using Swap = void (*)(SDL_Window*);

long long wall_clock_ns() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  static const char* const wanted_text = std::getenv("DOTS_PROBE_FRAME");
  static const long wanted = wanted_text ? std::atol(wanted_text) : 1;
  static long presented = 0;
  if (real) real(window);
  if (++presented != wanted) return;
  CALLGRIND_STOP_INSTRUMENTATION;  // nothing outside callgrind
  if (const char* out = std::getenv("DOTS_PROBE_OUT")) {
    if (std::FILE* f = std::fopen(out, "w")) {
      std::fprintf(f, "%lld\n", wall_clock_ns());
      std::fclose(f);
    }
  }
}
