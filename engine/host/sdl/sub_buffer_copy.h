#pragma once
// Shows parts of the window's back buffer on the screen without swapping buffers, where the GL
// driver offers it and draws with the processor: GLX_MESA_copy_sub_buffer of Mesa's software
// renderer, which X servers without direct rendering (a virtual or remote display) get. Never
// swapped, the back buffer keeps its pixels from frame to frame, so a frame redraws and sends only
// the rectangles that changed.
#include <SDL.h>

#include <memory>
#include <span>

#include "engine/render/screen_rect.h"

namespace engine::sdl {

class SubBufferCopy {
 public:
  // Null when the window's context is not a GLX one, or its driver has no copy or is a GPU's.
  static std::unique_ptr<SubBufferCopy> probe(SDL_Window* window);
  ~SubBufferCopy();
  SubBufferCopy(const SubBufferCopy&) = delete;
  SubBufferCopy& operator=(const SubBufferCopy&) = delete;

  // Puts these rectangles of the back buffer (x from the left, y from the bottom) on the screen.
  void show(std::span<const ScreenRect> rects) const;

 private:
  using CopyFunction = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  SubBufferCopy() = default;
  void* library_ = nullptr;
  void* display_ = nullptr;
  unsigned long window_ = 0;
  CopyFunction copy_ = nullptr;
};

}  // namespace engine::sdl
