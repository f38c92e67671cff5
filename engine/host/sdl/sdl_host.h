#pragma once
// The desktop host: an SDL2 window drawn with the GL ES back end, SDL's events as the engine's
// input, frames presented only when something visible changed or the window changed size, each
// redrawing only the part of the window that changed (see FramePainter).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/host/gles/frame_painter.h"
#include "engine/host/gles/gles_renderer.h"
#include "engine/host/gles/offscreen_pictures.h"
#include "engine/host/host.h"
#include "engine/host/sdl/sdl_events.h"
#include "engine/host/sdl/sdl_window.h"
#include "engine/host/sdl/sub_buffer_copy.h"
#include "engine/render/draw_list.h"

namespace engine::sdl {

struct SdlHostOptions {
  WindowOptions window;
  // Seconds each frame advances by; 0 takes the real time and sleeps to the frame-rate target.
  // A fixed step (screenshot runs) runs as fast as it can and repeats exactly.
  float fixed_step = 0;
  // Every frame drawn whole instead of only what changed (the same pixels, more work).
  bool full_redraw = false;
};

class SdlHost : public Host {
 public:
  // Null, with the reason in `error`, when there is no window or no GL ES 3 context to be had.
  static std::unique_ptr<SdlHost> create(const SdlHostOptions& options, std::string& error);
  ~SdlHost() override;

  const char* name() const override { return "sdl"; }
  void poll(std::vector<HostEvent>& out) override;
  float next_frame_step() override;
  bool wait_for_event(float seconds) override;
  void present(Scene& scene) override;
  bool screenshot(const std::string& path) override;
  void set_system_pointer_visible(bool visible) override;
  long presented_frames() const override { return presented_; }

  // Size of the drawable in pixels.
  void drawable_size(int& width, int& height) const { window_->drawable_size(width, height); }

 private:
  SdlHost() = default;
  void update_sizes();
  void open_pads();

  std::unique_ptr<Window> window_;
  std::unique_ptr<gles::Renderer> renderer_;
  std::unique_ptr<SubBufferCopy> copy_;  // null: frames are shown by swapping buffers
  std::unique_ptr<gles::FramePainter> painter_;
  std::unique_ptr<gles::OffscreenPictures> pictures_;  // the game's picture output while the window lasts
  EventTranslator events_;
  bool pending_resize_ = true;  // the engine learns the real drawable size on the first poll
  bool redraw_ = true;          // present the next frame even if nothing changed
  float fixed_step_ = 0;

  DrawList list_;
  RenderFrame frame_;
  std::uint64_t presented_version_ = 0;
  int presented_width_ = 0, presented_height_ = 0;
  long presented_ = 0;
  std::uint64_t last_tick_ = 0;  // when the last frame began; 0 before the first
  bool pointer_shown_ = true;
  bool pads_open_ = false;
};

}  // namespace engine::sdl
