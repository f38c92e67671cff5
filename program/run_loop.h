#pragma once
// The frame loop of `dots`, the same for every host: events, one frame of the scene, present.
// A host that runs the loop itself (the browser calls back once per display frame) calls
// run_frame from its own callback.
#include <memory>
#include <optional>

#include "engine/host/host.h"
#include "engine/input/input.h"
#include "program/idle_pacer.h"
#include "program/input_driver.h"

namespace engine { class Scene; }

namespace program {

struct LoopLimits {
  long frames = -1;                       // quit after this many frames (-1: no limit)
  std::unique_ptr<InputDriver> driver;    // a script or the demo; with no frame limit, quit when it is done
  IdlePacer idle;                         // when nothing moves, the loop waits for the next event
  bool slept = false;                     // the host slept after the last frame
};

// Applies one host event between frames; false when it asks the program to quit.
bool apply_host_event(const engine::HostEvent& e, engine::Scene& scene, engine::Input& input);

// Tells the scene the screen size before the first frame.
void begin_loop(engine::Scene& scene);

// One frame, then, while nothing moves, a wait for the next event; `frames` counts the frames run. False when it is time to quit: a quit event (the
// frame is then not run), the end of the script, the frame limit, or the game's quit request.
bool run_frame(engine::Host& host, engine::Scene& scene, engine::Input& input, LoopLimits& limits, long& frames);

// Runs until run_frame says to quit. Returns the frames run.
long run_loop(engine::Host& host, engine::Scene& scene, engine::Input& input, LoopLimits& limits);

}  // namespace program
