/*
 * Allocates a colour target and stencil on the first bind or a change of size, and reuses them
 * otherwise. A frame calls bind, draws, then show, which blits at the size the last bind stored;
 * after a failed bind, reading falls back to the window's framebuffer.
 */
#include "engine/host/gles/kept_picture.h"

namespace engine::gles {
namespace {

constexpr GLuint window_framebuffer = 0;

}  // namespace

// Attaches to whichever framebuffer is bound, so the target's must be bound when this runs.
KeptPicture::Stencil::Stencil(int width, int height) {
  glGenRenderbuffers(1, &name);
  glBindRenderbuffer(GL_RENDERBUFFER, name);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, name);
}

KeptPicture::Stencil::~Stencil() { glDeleteRenderbuffers(1, &name); }

bool KeptPicture::bind(int width, int height, bool& fresh) {
  fresh = !target_ || width != width_ || height != height_;
  if (fresh) {
    // Released before the new pair is made, so two pictures' storage is not held at once.
    stencil_.reset();
    target_.reset();
    target_ = std::make_unique<ColourTarget>(width, height, 0);
    stencil_ = std::make_unique<Stencil>(width, height);
    width_ = width, height_ = height;
    // A GPU may refuse a stencil on its own beside the colour: then the picture is kept without.
    if (!target_->complete()) {
      // Detached first, so the second check below judges the colour alone.
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
      stencil_.reset();
    }
    if (!target_->complete()) {
      stencil_.reset();
      // With no target left, the next bind counts as fresh and tries again, even at the same size.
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
