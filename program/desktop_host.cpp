// The desktop build shows the game in an SDL window.
#include <future>

#include "engine/audio/audio_output.h"
#include "engine/core/url_opener.h"
#include "engine/host/openal/openal_audio.h"
#include "engine/host/sdl/desktop_url_opener.h"
#include "engine/host/sdl/sdl_host.h"
#include "program/window_host.h"

namespace program {

std::unique_ptr<engine::Host> open_window_host(const Options& o, std::string& error) {
  const bool display = engine::sdl::display_available();
  if (!display && o.screenshot.empty()) {
    error = "no display to open a window on (set DISPLAY, or use --headless, or --screenshot FILE)";
    return nullptr;
  }
  engine::sdl::SdlHostOptions h;
  h.window.width = o.width;
  h.window.height = o.height;
  // Without a display a screenshot is still drawn, on SDL's offscreen driver.
  h.window.offscreen = !display;
  // Screenshots and scripted runs step time exactly, so they repeat frame for frame.
  if (o.stepped()) h.fixed_step = o.dt;
  h.full_redraw = o.full_redraw;
  // The sound device opens on a helper thread while the window opens here: each takes tens of
  // milliseconds, mostly waiting on the system. No sound device is silence and one log line.
  std::future<std::unique_ptr<engine::AudioBackend>> audio;
  h.window.video_ready = [&audio] { audio = std::async(std::launch::async, engine::open_openal_audio); };
  auto host = engine::sdl::SdlHost::create(h, error);
  // Without video the device was never asked for.
  if (host && audio.valid()) engine::set_audio_output(audio.get());
  if (host) engine::set_url_opener(engine::sdl::open_url_on_desktop);
  return host;
}

}  // namespace program
