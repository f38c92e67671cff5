#pragma once
// The window's last picture, kept in a framebuffer of the window's size from frame to frame (the
// window's own back buffer is undefined after a swap), so a frame redraws only what changed in it
// and then copies it to the window. It has a stencil of its own, for redrawing through masks.
#include <memory>

#include "engine/host/gles/colour_target.h"

namespace engine::gles {

class KeptPicture {
 public:
  // Binds the kept picture for drawing, a new one when the size changed (`fresh`: its pixels are
  // undefined); false, with the window's framebuffer bound, when the GPU gives no framebuffer.
  bool bind(int width, int height, bool& fresh);
  // Binds the kept picture for reading.
  void bind_for_reading() const;
  // Copies the kept picture to the window's framebuffer and leaves that bound.
  void show() const;

 private:
  // The stencil renderbuffer attached to the target.
  struct Stencil {
    GLuint name = 0;
    Stencil(int width, int height);
    ~Stencil();
    Stencil(const Stencil&) = delete;
    Stencil& operator=(const Stencil&) = delete;
  };
  std::unique_ptr<ColourTarget> target_;
  std::unique_ptr<Stencil> stencil_;
  int width_ = 0, height_ = 0;
};

}  // namespace engine::gles
