#pragma once
// What both yardstick windows share: SDL2 with a GL ES 3 context in a 1280 x 720 window, and a
// loop that polls, draws, presents and stops after a given time (0: after the first frame), either
// redrawing every frame or, idle, presenting once and then sleeping until an event.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace yardstick {

struct Window {
  SDL_Window* window = nullptr;
  SDL_GLContext gl = nullptr;
};

// The window with its context current, or nothing (said on stderr, prefixed by `name`).
inline Window open(const char* name) {
  Window w;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "%s: %s\n", name, SDL_GetError());
    return w;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  w.window = SDL_CreateWindow(name, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  w.gl = w.window ? SDL_GL_CreateContext(w.window) : nullptr;
  if (!w.gl) std::fprintf(stderr, "%s: %s\n", name, SDL_GetError());
  else SDL_GL_SetSwapInterval(1);
  return w;
}

// How the loop spends the time between frames.
enum class Pace {
  every_frame,  // draws and presents continuously (paced by the swap)
  idle,         // presents once, then sleeps until an event or the end (the cheapest still window)
};

// Draws with `draw` and presents until `seconds` have passed, then closes everything.
template <class Draw>
int run(Window w, double seconds, Draw draw, Pace pace = Pace::every_frame) {
  const Uint64 start = SDL_GetTicks64();
  const auto left_ms = [&] { return int(seconds * 1000.0) - int(SDL_GetTicks64() - start); };
  for (bool running = true, drawn = false; running;) {
    for (SDL_Event e; SDL_PollEvent(&e);) running = running && e.type != SDL_QUIT;
    if (pace == Pace::every_frame || !drawn) {
      draw();
      SDL_GL_SwapWindow(w.window);
      drawn = true;
    } else if (left_ms() > 0) {
      SDL_WaitEventTimeout(nullptr, left_ms());
    }
    if (left_ms() <= 0) running = false;
  }
  SDL_GL_DeleteContext(w.gl);
  SDL_DestroyWindow(w.window);
  SDL_Quit();
  return 0;
}

// The run time asked for on the command line: `PROGRAM SECONDS [idle]`, ten when not given.
inline double seconds_asked(int argc, char** argv) { return argc > 1 ? std::atof(argv[1]) : 10.0; }
inline Pace pace_asked(int argc, char** argv) {
  return argc > 2 && std::string_view(argv[2]) == "idle" ? Pace::idle : Pace::every_frame;
}

}  // namespace yardstick
