#pragma once
// The browser host: the page's canvas drawn with WebGL 2 through the GL ES back end, sized to the
// window and the device pixel ratio; the browser's events as the engine's input; frames called by
// the browser once per display frame and presented only when something visible changed.
#include <emscripten/html5.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/host/gles/gles_renderer.h"
#include "engine/host/gles/offscreen_pictures.h"
#include "engine/host/host.h"
#include "engine/host/web/canvas_space.h"
#include "engine/host/web/web_events.h"
#include "engine/host/web/web_page.h"
#include "engine/render/draw_list.h"

namespace engine::web {

class WebHost : public Host {
 public:
  // The page's canvas (web/index.html).
  static constexpr const char* canvas_selector = "#canvas";

  // Null, with the reason in `error`, when the page has no canvas or the browser no WebGL 2.
  static std::unique_ptr<WebHost> create(std::string& error);
  ~WebHost() override;

  const char* name() const override { return "web"; }
  void poll(std::vector<HostEvent>& out) override;
  float next_frame_step() override;
  void present(Scene& scene) override;
  void set_system_pointer_visible(bool visible) override;
  long presented_frames() const override { return presented_; }

  int pixel_width() const { return space_.pixel_width(); }
  int pixel_height() const { return space_.pixel_height(); }
  double pixel_ratio() const { return space_.pixel_ratio(); }

  // The browser draws no frames for a hidden page and none after it is left, so pause, resume and
  // quit go to `handler` as they happen, between frames.
  void on_lifecycle(std::function<void(const HostEvent&)> handler) { lifecycle_handler_ = std::move(handler); }
  // Calls `frame` once per display frame until it returns false or stop() is called.
  void run(std::function<bool()> frame);
  // No more frames and no more events; the canvas keeps the last frame.
  void stop();

  // Called by the browser's WebGL listeners.
  void context_lost();
  void context_restored();

 private:
  WebHost() = default;
  bool measure();
  // A fresh renderer (a new or a restored context) and the picture output drawing with it.
  void start_renderer();
  void page_changed(PageLifecycle::Change change);
  static void tick(void* self);

  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_ = 0;
  std::unique_ptr<gles::Renderer> renderer_;
  std::unique_ptr<gles::OffscreenPictures> pictures_;  // the game's picture output while the context lasts
  CanvasSpace space_;
  std::unique_ptr<WebEvents> events_;
  std::unique_ptr<PageLifecycle> page_;
  std::function<void(const HostEvent&)> lifecycle_handler_;
  std::function<bool()> frame_;
  bool running_ = false;
  bool hidden_ = false;
  bool context_lost_ = false;
  bool restore_renderer_ = false;
  bool size_changed_ = true;  // the engine learns the canvas's size on the first poll

  DrawList list_;
  RenderFrame frame_data_;
  std::uint64_t presented_version_ = 0;
  int presented_width_ = 0, presented_height_ = 0;
  long presented_ = 0;
  double last_tick_ms_ = 0;
};

}  // namespace engine::web
