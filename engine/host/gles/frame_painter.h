#pragma once
// Paints the scene's frames into a window. Each frame redraws only the rectangles that changed
// (FrameDamage) into the kept picture, which is then copied to the window whole. Asked to redraw
// in full, every frame redraws the whole kept picture: the same pixels with more work, which is
// what shows that only redrawing what changed loses nothing (the window's own framebuffer may
// round a texel differently from a framebuffer of ours, so both ways draw into the same kind).
// When the GPU gives no framebuffer to keep the picture in, every frame is drawn in full straight
// into the window.
#include <cstdint>
#include <vector>

#include "engine/host/gles/gles_renderer.h"
#include "engine/host/gles/kept_picture.h"
#include "engine/render/frame_damage.h"

namespace engine::gles {

class FramePainter {
 public:
  FramePainter(Renderer& renderer, bool full_redraw) : renderer_(renderer), full_redraw_(full_redraw) {}

  // Draws `frame` into the window's back buffer; false when the window shows it already and there
  // is nothing to swap.
  bool paint(const RenderFrame& frame, int width, int height);
  // The window has lost what it showed (uncovered, restored): the next paint shows it again.
  void window_lost() { shown_ = false; }
  // What paint would show for `frame`: RGBA rows, bottom row first. Leaves the window's framebuffer
  // bound and nothing to swap until the next paint.
  std::vector<std::uint8_t> pixels(const RenderFrame& frame, int width, int height);

 private:
  // Brings the kept picture up to `frame`; false (from now on drawing in full) without one.
  // `changed`: anything was redrawn.
  bool keep(const RenderFrame& frame, int width, int height, bool& changed);

  Renderer& renderer_;
  bool full_redraw_;
  bool direct_ = false;  // no kept picture: each frame drawn whole into the window
  bool shown_ = false;  // the window shows the kept picture as it is
  KeptPicture kept_;
  FrameDamage damage_;
};

}  // namespace engine::gles
