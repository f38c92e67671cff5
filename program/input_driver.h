#pragma once
// Something that plays the part of a person, frame by frame: a script, or the self-playing demo.
#include <vector>

#include "engine/host/host.h"

namespace engine { class Scene; }

namespace program {

class InputDriver {
 public:
  virtual ~InputDriver() = default;
  // Events to apply before the coming frame; false once the driver has nothing more to do.
  virtual bool next_frame(engine::Scene& scene, int screen_w, int screen_h, std::vector<engine::HostEvent>& out) = 0;
};

}  // namespace program
