#pragma once
// The frame loop of `dots`, the same for every host: events, one frame of the scene, present.
#include <memory>
#include <optional>

#include "engine/host/host.h"
#include "engine/input/input.h"
#include "program/input_driver.h"

namespace engine { class Scene; }

namespace program {

struct LoopLimits {
  long frames = -1;                       // quit after this many frames (-1: no limit)
  std::unique_ptr<InputDriver> driver;    // a script or the demo; with no frame limit, quit when it is done
};

// Runs until a quit event, the frame limit or the end of the script. Returns the frames run.
long run_loop(engine::Host& host, engine::Scene& scene, engine::Input& input, LoopLimits& limits);

}  // namespace program
