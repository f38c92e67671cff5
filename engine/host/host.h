#pragma once
// A host runs the game on one kind of platform: it delivers events, says how much real time passed,
// and presents frames. The desktop, browser and headless hosts each fill this in; nothing above
// engine/host/ knows which one runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"

namespace engine {

class Scene;

struct HostEvent {
  enum class Kind { input, resize, focus, pause, resume, quit };
  Kind kind = Kind::input;
  InputEvent input;
  int width = 0, height = 0;  // resize
  bool focused = true;        // focus

  static HostEvent of(InputEvent e) { HostEvent h; h.input = std::move(e); return h; }
  static HostEvent make(Kind k) { HostEvent h; h.kind = k; return h; }
};

class Host {
 public:
  virtual ~Host() = default;
  virtual const char* name() const = 0;
  // System events since the last call.
  virtual void poll(std::vector<HostEvent>& out) = 0;
  // Real seconds since the previous frame (a fixed step when headless); may sleep to keep the
  // frame-rate target.
  virtual float next_frame_step() = 0;
  // Sleeps until the next system event or `seconds`, whichever comes first, when nothing moves;
  // true when it slept. Hosts whose frames are stepped (headless, scripted, screenshots) or paced by
  // the system (the browser) go on at once.
  virtual bool wait_for_event(float /*seconds*/) { return false; }
  // Draws the scene if anything visible changed since the last presented frame.
  virtual void present(Scene& scene) = 0;
  // Writes the last presented frame as a PNG; false when this host cannot.
  virtual bool screenshot(const std::string& /*path*/) { return false; }
  // Shows or hides the system pointer (the on-screen brush replaces it).
  virtual void set_system_pointer_visible(bool /*visible*/) {}
  // Frames actually drawn (for tests of the still-scene rule).
  virtual long presented_frames() const { return 0; }
};

}  // namespace engine
