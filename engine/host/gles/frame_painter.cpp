/*
 * Brings a kept picture up to each frame by redrawing only what changed, then reports which parts
 * of the window must be shown. Painting and reading back go through the same update, so rectangles
 * drawn by a read-back wait in a shared list until the next paint hands them out. Once no
 * framebuffer can be had, both draw whole frames from then on.
 */
#include "engine/host/gles/frame_painter.h"

#include "engine/core/log.h"

namespace engine::gles {
namespace {

constexpr GLuint window_framebuffer = 0;

}  // namespace

bool FramePainter::keep(const RenderFrame& frame, int width, int height) {
  if (direct_) return false;
  bool fresh = false;
  if (keeping_ == PictureKeeping::window_back_buffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, window_framebuffer);
  } else if (!kept_.bind(width, height, fresh)) {
    log_line("renderer: no framebuffer to keep the picture in; every frame is drawn in full");
    direct_ = true;
    return false;
  }
  if (fresh || full_redraw_) damage_.forget();
  // The query answers for the framebuffer bound just above, so it is made once and repeated only
  // when that framebuffer is new.
  if (fresh || !stencil_known_) {
    GLint stencil_bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencil_bits);
    damage_.mask_recolours(stencil_bits > 0);
    stencil_known_ = true;
  }
  const std::vector<ScreenRect>& rects = damage_.update(frame, width, height);
  const std::vector<std::uint32_t>& masked = damage_.masked_items();
  if (!rects.empty() || !masked.empty())
    renderer_.draw_regions(frame, width, height, rects, damage_.item_bounds(), masked);
  unshown_.insert(unshown_.end(), rects.begin(), rects.end());
  for (std::uint32_t i : masked) unshown_.push_back(damage_.item_bounds()[i]);
  return true;
}

const std::vector<ScreenRect>& FramePainter::paint(const RenderFrame& frame, int width, int height) {
  const ScreenRect whole = ScreenRect::screen(width, height);
  show_.clear();
  if (!keep(frame, width, height)) {
    renderer_.draw(frame, width, height);
    show_.push_back(whole);
    return show_;
  }
  // After the window lost its content, the whole screen replaces the pending rectangles, even when
  // this frame changed nothing.
  if (!shown_) unshown_.assign(1, whole);
  shown_ = true;
  if (unshown_.empty()) return show_;
  if (keeping_ == PictureKeeping::own_framebuffer) {
    kept_.show();
    show_.push_back(whole);
  } else {
    merge_rects(unshown_, FrameDamage::most_rects);
    // show_ was cleared at the start, so the swap empties the pending list and both vectors keep
    // their storage.
    show_.swap(unshown_);
  }
  unshown_.clear();
  return show_;
}

std::vector<std::uint8_t> FramePainter::pixels(const RenderFrame& frame, int width, int height) {
  if (!keep(frame, width, height)) {
    renderer_.draw(frame, width, height);
    return renderer_.read_pixels(width, height);
  }
  if (keeping_ == PictureKeeping::own_framebuffer) kept_.bind_for_reading();
  std::vector<std::uint8_t> pixels = renderer_.read_pixels(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, window_framebuffer);
  return pixels;
}

}  // namespace engine::gles
