#include "engine/host/web/web_host.h"

#include <emscripten.h>

#include "engine/core/app_control.h"
#include "engine/core/log.h"
#include "engine/render/change_counter.h"
#include "engine/render/scene_frame.h"

namespace engine::web {
namespace {

constexpr double ms_per_second = 1000.0;

WebHost& host_of(void* user) { return *static_cast<WebHost*>(user); }

EM_BOOL on_context_lost(int, const void*, void* user) {
  host_of(user).context_lost();
  return EM_TRUE;  // the browser gives the context back only when its loss is handled
}

EM_BOOL on_context_restored(int, const void*, void* user) {
  host_of(user).context_restored();
  return EM_FALSE;
}

EmscriptenWebGLContextAttributes webgl2_attributes() {
  EmscriptenWebGLContextAttributes a;
  emscripten_webgl_init_context_attributes(&a);
  a.majorVersion = 2;
  a.minorVersion = 0;
  a.alpha = EM_FALSE;  // an opaque canvas, like the desktop window
  a.depth = EM_FALSE;  // the renderer draws in order and needs none
  a.stencil = EM_FALSE;
  a.antialias = EM_TRUE;
  // Frames are drawn only when something changed; the canvas must keep showing (and give back to
  // a test that reads it) the last one in between, and after the game quits.
  a.preserveDrawingBuffer = EM_TRUE;
  // The renderer needs nothing beyond WebGL 2 itself; turning every extension on takes a while.
  a.enableExtensionsByDefault = EM_FALSE;
  return a;
}

}  // namespace

std::unique_ptr<WebHost> WebHost::create(std::string& error) {
  std::unique_ptr<WebHost> host(new WebHost);
  // The canvas has its size before its context is made: the drawing buffer is made once.
  host->measure();
  const EmscriptenWebGLContextAttributes attributes = webgl2_attributes();
  host->context_ = emscripten_webgl_create_context(canvas_selector, &attributes);
  if (host->context_ <= 0) {
    error = "this browser cannot draw the game: no WebGL 2 on the canvas";
    return nullptr;
  }
  emscripten_webgl_make_context_current(host->context_);
  host->start_renderer();
  if (!host->renderer_->ok()) {
    error = "the WebGL 2 renderer did not start: " + host->renderer_->error();
    return nullptr;
  }
  host->events_ = std::make_unique<WebEvents>(canvas_selector, host->space_);
  WebHost* self = host.get();
  host->page_ = std::make_unique<PageLifecycle>([self](PageLifecycle::Change c) { self->page_changed(c); });
  emscripten_set_webglcontextlost_callback(canvas_selector, self, EM_FALSE, on_context_lost);
  emscripten_set_webglcontextrestored_callback(canvas_selector, self, EM_FALSE, on_context_restored);
  host->last_tick_ms_ = emscripten_get_now();
  log_line("web: WebGL 2 canvas of " + std::to_string(host->pixel_width()) + "x" + std::to_string(host->pixel_height()) +
           " pixels");
  return host;
}

WebHost::~WebHost() {
  stop();
  emscripten_set_webglcontextlost_callback(canvas_selector, nullptr, EM_FALSE, nullptr);
  emscripten_set_webglcontextrestored_callback(canvas_selector, nullptr, EM_FALSE, nullptr);
  page_.reset();
  if (picture_output() == pictures_.get()) set_picture_output(nullptr);
  pictures_.reset();
  renderer_.reset();  // needs the context
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

void WebHost::start_renderer() {
  set_picture_output(nullptr);
  pictures_.reset();
  renderer_ = std::make_unique<gles::Renderer>();
  if (!renderer_->ok()) return;
  pictures_ = std::make_unique<gles::OffscreenPictures>(*renderer_);
  set_picture_output(pictures_.get());
}

bool WebHost::measure() {
  const CanvasRect r = measure_canvas(canvas_selector);
  const int old_w = space_.pixel_width(), old_h = space_.pixel_height();
  const double old_ratio = space_.pixel_ratio();
  if (!space_.measure(r.left, r.top, r.width, r.height, r.pixel_ratio)) return false;  // hidden: keep the last size
  if (space_.pixel_width() == old_w && space_.pixel_height() == old_h && space_.pixel_ratio() == old_ratio) return false;
  emscripten_set_canvas_element_size(canvas_selector, space_.pixel_width(), space_.pixel_height());
  return true;
}

void WebHost::poll(std::vector<HostEvent>& out) {
  if (!events_) return;
  if (restore_renderer_) {
    restore_renderer_ = false;
    emscripten_webgl_make_context_current(context_);
    start_renderer();  // textures go up again as they are drawn
    presented_width_ = 0;  // draw the next frame whatever changed
    if (!renderer_->ok()) log_line("web: the renderer did not come back with the WebGL context: " + renderer_->error());
  }
  // The page's layout is read every frame: window resizes, zooming and a canvas shown again after
  // being hidden all end up here.
  if (measure()) size_changed_ = true;
  events_->take(out);
  if (size_changed_) {
    size_changed_ = false;
    HostEvent r = HostEvent::make(HostEvent::Kind::resize);
    r.width = space_.pixel_width();
    r.height = space_.pixel_height();
    out.push_back(r);
  }
}

float WebHost::next_frame_step() {
  const double now = emscripten_get_now();
  const double step = (now - last_tick_ms_) / ms_per_second;
  last_tick_ms_ = now;
  return float(step > 0 ? step : 0);
}

void WebHost::present(Scene& scene) {
  // The loss is known at once; the browser's event about it may come a little later.
  if (hidden_ || context_lost_ || emscripten_is_webgl_context_lost(context_) || !renderer_ || !renderer_->ok()) return;
  if (first_picture_held()) return;
  const int w = space_.pixel_width(), h = space_.pixel_height();
  if (presented_ > 0 && visual_version() == presented_version_ && w == presented_width_ && h == presented_height_)
    return;
  build_scene_frame(scene, w, h, list_, frame_data_);
  renderer_->draw(frame_data_, w, h);  // the browser shows it when this display frame ends
  presented_version_ = visual_version();
  presented_width_ = w;
  presented_height_ = h;
  ++presented_;
  tell_page_frame_presented(presented_);
}

void WebHost::set_system_pointer_visible(bool visible) { show_system_pointer(canvas_selector, visible); }

void WebHost::run(std::function<bool()> frame) {
  frame_ = std::move(frame);
  running_ = true;
  emscripten_set_main_loop_arg(&WebHost::tick, this, 0, EM_FALSE);
}

void WebHost::tick(void* self) {
  WebHost& host = host_of(self);
  if (host.running_ && !host.frame_()) host.stop();
}

void WebHost::stop() {
  if (running_) emscripten_cancel_main_loop();
  running_ = false;
  events_.reset();
  lifecycle_handler_ = nullptr;
}

void WebHost::page_changed(PageLifecycle::Change change) {
  using C = PageLifecycle::Change;
  if (change == C::hidden) hidden_ = true;
  if (change == C::shown) hidden_ = false;
  if (!lifecycle_handler_) return;
  const auto kind = change == C::hidden ? HostEvent::Kind::pause
                    : change == C::shown ? HostEvent::Kind::resume
                                         : HostEvent::Kind::quit;
  // Keep the handler alive while it runs: a quit may stop this host from inside it.
  auto handler = lifecycle_handler_;
  handler(HostEvent::make(kind));
}

void WebHost::context_lost() {
  context_lost_ = true;
  set_picture_output(nullptr);  // nothing can be drawn until the context is back
  log_line("web: the WebGL context was lost; waiting for the browser to give it back");
}

void WebHost::context_restored() {
  context_lost_ = false;
  restore_renderer_ = true;
  log_line("web: the WebGL context is back");
}

}  // namespace engine::web
