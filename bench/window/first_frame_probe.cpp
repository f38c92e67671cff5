// A measuring aid for the window figures, loaded into a program with LD_PRELOAD: when the program
// presents its frame number $DOTS_PROBE_FRAME (from 1), the wall-clock time in nanoseconds is written
// to the file $DOTS_PROBE_OUT. A frame is presented by SDL_GL_SwapWindow, or, where the game keeps
// its picture in the window and shows only what changed, by the first glXCopySubBufferMESA of the
// frame (the game looks it up through SDL_GL_GetProcAddress); the game's first frame is the first
// of either. Given the time the program was
// launched, that is how long its picture took to appear, without what quitting costs afterwards;
// the bare window and the game are measured the same way. Under callgrind, counting stops there too.
#include <SDL.h>
#include <dlfcn.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using Swap = void (*)(SDL_Window*);
using ProcAddress = void* (*)(const char*);
using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

CopySubBuffer real_copy = nullptr;

long long wall_clock_ns() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

// Counts one presented frame; at the wanted one, stops counting instructions and notes the time.
void presented() {
  static const char* const wanted_text = std::getenv("DOTS_PROBE_FRAME");
  static const long wanted = wanted_text ? std::atol(wanted_text) : 1;
  static long count = 0;
  if (++count != wanted) return;
  CALLGRIND_STOP_INSTRUMENTATION;  // nothing outside callgrind
  if (const char* out = std::getenv("DOTS_PROBE_OUT")) {
    if (std::FILE* f = std::fopen(out, "w")) {
      std::fprintf(f, "%lld\n", wall_clock_ns());
      std::fclose(f);
    }
  }
}

// Counted as a frame only at the first copy: the probe is for the first frames, each shown whole.
void counted_copy(void* display, unsigned long drawable, int x, int y, int width, int height) {
  static bool counted = false;
  real_copy(display, drawable, x, y, width, height);
  if (!counted) {
    counted = true;
    presented();
  }
}

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  if (real) real(window);
  presented();
}

extern "C" void* SDL_GL_GetProcAddress(const char* name) {
  static const ProcAddress real = reinterpret_cast<ProcAddress>(dlsym(RTLD_NEXT, "SDL_GL_GetProcAddress"));
  void* function = real ? real(name) : nullptr;
  if (!function || std::strcmp(name, "glXCopySubBufferMESA") != 0) return function;
  real_copy = reinterpret_cast<CopySubBuffer>(function);
  return reinterpret_cast<void*>(&counted_copy);
}
