#include "engine/host/gles/frame_painter.h"

#include "engine/core/log.h"

namespace engine::gles {

bool FramePainter::keep(const RenderFrame& frame, int width, int height, bool& changed) {
  if (direct_) return false;
  bool fresh = false;
  if (!kept_.bind(width, height, fresh)) {
    log_line("renderer: no framebuffer to keep the picture in; every frame is drawn in full");
    direct_ = true;
    return false;
  }
  if (fresh || full_redraw_) damage_.forget();
  const std::vector<ScreenRect>& rects = damage_.update(frame, width, height);
  changed = !rects.empty();
  if (changed) renderer_.draw_regions(frame, width, height, rects, damage_.item_bounds());
  return true;
}

bool FramePainter::paint(const RenderFrame& frame, int width, int height) {
  bool changed = false;
  if (!keep(frame, width, height, changed)) {
    renderer_.draw(frame, width, height);
    return true;
  }
  if (!changed && shown_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }
  kept_.show();
  shown_ = true;
  return true;
}

std::vector<std::uint8_t> FramePainter::pixels(const RenderFrame& frame, int width, int height) {
  bool changed = false;
  if (!keep(frame, width, height, changed)) {
    renderer_.draw(frame, width, height);
    return renderer_.read_pixels(width, height);
  }
  if (changed) shown_ = false;
  kept_.bind_for_reading();
  std::vector<std::uint8_t> pixels = renderer_.read_pixels(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return pixels;
}

}  // namespace engine::gles
