#include "engine/host/gles/kept_picture.h"

namespace engine::gles {
namespace {

constexpr GLuint window_framebuffer = 0;

}  // namespace

bool KeptPicture::bind(int width, int height, bool& fresh) {
  fresh = !target_ || width != width_ || height != height_;
  if (fresh) {
    target_.reset();
    target_ = std::make_unique<ColourTarget>(width, height, 0);
    width_ = width, height_ = height;
    if (!target_->complete()) {
      target_.reset();
      glBindFramebuffer(GL_FRAMEBUFFER, window_framebuffer);
      return false;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer);
  return true;
}

void KeptPicture::bind_for_reading() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target_ ? target_->framebuffer : window_framebuffer);
}

void KeptPicture::show() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, target_ ? target_->framebuffer : window_framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window_framebuffer);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, window_framebuffer);
}

}  // namespace engine::gles
