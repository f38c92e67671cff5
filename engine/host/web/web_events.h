#pragma once
// The browser's input events as the engine's: mouse and touches on the canvas (positions in
// drawing-buffer pixels from the bottom left), keys on the window, window focus, and the game pads
// of the Gamepad API, sampled once a frame. Events arrive between frames and wait for take().
#include <string>
#include <vector>

#include "engine/host/host.h"
#include "engine/host/web/canvas_space.h"
#include "engine/host/web/finger_numbers.h"
#include "engine/host/web/pad_reader.h"

namespace engine::web {

class WebEvents {
 public:
  // Listens on the canvas named by the CSS selector `canvas` ("#canvas"); `space` converts
  // positions and must outlive this object.
  WebEvents(const char* canvas_selector, const CanvasSpace& space);
  ~WebEvents();
  WebEvents(const WebEvents&) = delete;
  WebEvents& operator=(const WebEvents&) = delete;

  // Appends the events since the last call, then the game pads' changes.
  void take(std::vector<HostEvent>& out);

  // Called by the browser's listeners (public so that the plain C callbacks reach them).
  void mouse(int event_type, long client_x, long client_y, unsigned short button);
  void touch(int event_type, long identifier, long client_x, long client_y);
  bool key(int event_type, const char* dom_key, bool repeat, bool modifier_held);
  void focus(bool focused);

 private:
  std::string canvas_;
  const CanvasSpace& space_;
  std::vector<HostEvent> pending_;
  FingerNumbers fingers_;
  PadReader pads_;
  std::vector<PadSample> pad_samples_;
  bool pads_supported_ = true;
};

}  // namespace engine::web
