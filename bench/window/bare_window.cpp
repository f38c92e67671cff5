// The yardstick for the window figures: a bare SDL2 window with a GL ES 3 context that clears and
// presents every frame and draws nothing else. `bare_window SECONDS` runs that long;
// `bare_window 0` quits after its first presented frame (the time a window takes to appear);
// `bare_window SECONDS idle` presents once and then sleeps until an event (the cheapest still window).
#include <GLES3/gl3.h>

#include "bench/window/yardstick_window.h"

int main(int argc, char** argv) {
  const yardstick::Window w = yardstick::open("bare_window");
  if (!w.gl) return 2;
  return yardstick::run(w, yardstick::seconds_asked(argc, argv), [] {
    glClearColor(0.96f, 0.945f, 0.918f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }, yardstick::pace_asked(argc, argv));
}
