#include "program/run_loop.h"

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/core/app_control.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/render/change_counter.h"
#include "engine/resources/resources.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "program/process_memory.h"

namespace program {

bool apply_host_event(const engine::HostEvent& e, engine::Scene& scene, engine::Input& input) {
  using K = engine::HostEvent::Kind;
  switch (e.kind) {
    case K::input: input.apply(e.input); break;
    case K::resize:
      // A zero-sized (minimised) window keeps the last good size: nothing ever divides by zero.
      if (e.width > 0 && e.height > 0) {
        engine::device().width = e.width;
        engine::device().height = e.height;
        scene.pointer().set_screen(float(e.width), float(e.height));
        engine::mark_visual_change();
      }
      break;
    case K::focus: scene.notify_focus(e.focused); break;
    case K::pause: scene.notify_pause(true); break;
    case K::resume: scene.notify_pause(false); break;
    case K::quit: return false;
  }
  return true;
}

void begin_loop(engine::Scene& scene) {
  scene.pointer().set_screen(float(engine::device().width), float(engine::device().height));
}

bool run_frame(engine::Host& host, engine::Scene& scene, engine::Input& input, LoopLimits& limits, long& frames) {
  if (limits.frames >= 0 && frames >= limits.frames) return false;
  std::vector<engine::HostEvent> events;
  input.begin_frame();
  // The time slept passes in a frame of its own without input, so the frame of the event that woke
  // the loop has an ordinary step and whatever the event starts moves as it would have.
  const bool after_sleep = limits.slept;
  limits.slept = false;
  if (!after_sleep) {
    host.poll(events);
    if (limits.driver) {
      const bool more = limits.driver->next_frame(scene, engine::device().width, engine::device().height, events);
      if (!more && limits.frames < 0) return false;
    }
  }
  bool quit = false;
  for (const auto& e : events)
    if (!apply_host_event(e, scene, input)) quit = true;
  if (quit) return false;
  const float step = host.next_frame_step();
  engine::resources().take_arrivals();
  scene.frame(step, input);
  // The ears are where the camera is; finished one-shots give back what they held.
  if (engine::Camera* cam = scene.main_camera()) engine::audio_output().set_listener(cam->object().world_position());
  engine::audio_output().update(step);
  host.present(scene);
  return_freed_heap();
  ++frames;
  // A script or the demo makes its input frame by frame, so the loop never sleeps while one drives it.
  const bool input_coming = !events.empty() || limits.driver != nullptr;
  if (!after_sleep) limits.slept = host.wait_for_event(limits.idle.after_frame(frame_activity(scene, input_coming)));
  return !engine::quit_requested() && (limits.frames < 0 || frames < limits.frames);
}

long run_loop(engine::Host& host, engine::Scene& scene, engine::Input& input, LoopLimits& limits) {
  long frames = 0;
  begin_loop(scene);
  while (run_frame(host, scene, input, limits, frames)) {
  }
  return frames;
}

}  // namespace program
