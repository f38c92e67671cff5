#include "engine/host/sdl/sdl_host.h"

#include "engine/core/app_control.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/gles/png_file.h"
#include "engine/render/change_counter.h"
#include "engine/render/scene_frame.h"

namespace engine::sdl {

std::unique_ptr<SdlHost> SdlHost::create(const SdlHostOptions& options, std::string& error) {
  std::unique_ptr<SdlHost> host(new SdlHost);
  host->window_ = Window::open(options.window, error);
  if (!host->window_) return nullptr;
  host->renderer_ = std::make_unique<gles::Renderer>();
  if (!host->renderer_->ok()) {
    error = "the GL ES renderer did not start: " + host->renderer_->error();
    return nullptr;
  }
  host->copy_ = SubBufferCopy::probe(host->window_->handle());
  using gles::PictureKeeping;
  host->painter_ = std::make_unique<gles::FramePainter>(
      *host->renderer_, options.full_redraw,
      host->copy_ ? PictureKeeping::window_back_buffer : PictureKeeping::own_framebuffer);
  log_line(std::string("desktop: ") + (options.full_redraw ? "every frame is drawn in full" : "frames redraw what changed") +
           (host->copy_ ? ", shown by copying from the back buffer" : ", shown by swapping buffers"));
  host->pictures_ = std::make_unique<gles::OffscreenPictures>(*host->renderer_);
  set_picture_output(host->pictures_.get());
  host->fixed_step_ = options.fixed_step;
  host->update_sizes();
  log_line(std::string("desktop: window on the \"") + host->window_->video_driver() + "\" video driver");
  return host;
}

SdlHost::~SdlHost() {
  if (picture_output() == pictures_.get()) set_picture_output(nullptr);
  pictures_.reset();
  painter_.reset();
  renderer_.reset();  // needs the context, which goes with the window
  window_.reset();
  if (pads_open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlHost::open_pads() {
  pads_open_ = true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    log_line(std::string("desktop: no game controllers: ") + SDL_GetError());
}

void SdlHost::update_sizes() {
  int ww = 0, wh = 0, dw = 0, dh = 0;
  window_->window_size(ww, wh);
  window_->drawable_size(dw, dh);
  events_.set_sizes(ww, wh, dw, dh);
}

void SdlHost::poll(std::vector<HostEvent>& out) {
  // Controllers are looked for once the first picture is out: that takes milliseconds it need not
  // wait for, and SDL then announces the pads already plugged in as new ones.
  if (!pads_open_ && !first_picture_held()) open_pads();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) pending_resize_ = true;
    // The system may have thrown the window's pixels away while it was covered or minimised.
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED))
      redraw_ = true;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) window_->toggle_fullscreen();
    events_.translate(e, out);
  }
  // The game asks for the system pointer between frames (its brush replaces it).
  if (system_pointer_wanted() != pointer_shown_) set_system_pointer_visible(system_pointer_wanted());
  if (pending_resize_) {
    pending_resize_ = false;
    update_sizes();
    HostEvent r = HostEvent::make(HostEvent::Kind::resize);
    window_->drawable_size(r.width, r.height);
    out.push_back(r);
  }
}

float SdlHost::next_frame_step() {
  if (fixed_step_ > 0) return fixed_step_;
  const double frequency = double(SDL_GetPerformanceFrequency());
  const int rate = time().target_frame_rate > 0 ? time().target_frame_rate : 60;
  const double target = 1.0 / rate;
  // The first frame runs at once: there is no frame before it to keep a pace with.
  if (last_tick_ == 0) {
    last_tick_ = SDL_GetPerformanceCounter();
    return float(target);
  }
  double elapsed = double(SDL_GetPerformanceCounter() - last_tick_) / frequency;
  // A still scene swaps nothing, and vsync does not always hold a frame back: sleep the rest.
  // Frames that build the first screen, presenting nothing, run back to back.
  if (elapsed < target && !first_picture_held()) {
    SDL_Delay(Uint32((target - elapsed) * 1000.0));
    elapsed = double(SDL_GetPerformanceCounter() - last_tick_) / frequency;
  }
  last_tick_ = SDL_GetPerformanceCounter();
  return float(elapsed);
}

bool SdlHost::wait_for_event(float seconds) {
  // A stepped run repeats frame for frame and never waits on the clock.
  if (fixed_step_ > 0 || seconds <= 0) return false;
  // With a controller plugged in SDL can only wait by polling every millisecond: the frame pace is
  // cheaper then.
  if (pads_open_ && SDL_NumJoysticks() > 0) return false;
  // The event stays queued for the next poll.
  SDL_WaitEventTimeout(nullptr, int(seconds * 1000.0f));
  return true;
}

void SdlHost::present(Scene& scene) {
  if (events_.minimised()) return;
  int w = 0, h = 0;
  window_->drawable_size(w, h);
  if (w <= 0 || h <= 0) return;
  if (first_picture_held()) {
    build_scene_frame(scene, w, h, list_, frame_);  // what a screenshot would show; nothing presented
    return;
  }
  if (!redraw_ && visual_version() == presented_version_ && w == presented_width_ && h == presented_height_) return;
  if (redraw_) painter_->window_lost();
  redraw_ = false;
  build_scene_frame(scene, w, h, list_, frame_);
  const std::vector<ScreenRect>& shown = painter_->paint(frame_, w, h);
  if (copy_) {
    copy_->show(shown);
  } else if (!shown.empty()) {
    window_->swap();
  }
  presented_version_ = visual_version();
  presented_width_ = w;
  presented_height_ = h;
  ++presented_;
}

bool SdlHost::screenshot(const std::string& path) {
  // The last frame as it was painted (the window's back buffer is undefined after a swap).
  int w = presented_width_, h = presented_height_;
  if (w <= 0 || h <= 0) window_->drawable_size(w, h);
  return gles::write_png(path, w, h, painter_->pixels(frame_, w, h));
}

void SdlHost::set_system_pointer_visible(bool visible) {
  SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
  pointer_shown_ = visible;
}

}  // namespace engine::sdl
