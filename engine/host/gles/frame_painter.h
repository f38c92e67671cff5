#pragma once
// Paints the scene's frames into a window, each frame redrawing only the rectangles that changed
// (FrameDamage) over the last picture, which is kept one of two ways:
// - in the window's back buffer itself, when the host can show parts of it without swapping
//   buffers (the back buffer then never loses its pixels): only the changed rectangles are sent;
// - else in a framebuffer of ours, copied whole to the window's back buffer before each swap (a
//   swapped back buffer's pixels are undefined).
// Where the framebuffer has a stencil, an opaque item that only changed colour is redrawn over its
// own pixels rather than its bounds (see FrameDamage).
// Asked to redraw in full, every frame redraws the whole picture in the same place: the same pixels
// with more work, which shows that redrawing only what changed loses nothing (a window's own
// framebuffer may round a texel differently from a framebuffer of ours, so both ways draw into
// the same one). When the GPU gives no framebuffer to keep the picture in, every frame is drawn
// whole straight into the window.
#include <cstdint>
#include <vector>

#include "engine/host/gles/gles_renderer.h"
#include "engine/host/gles/kept_picture.h"
#include "engine/render/frame_damage.h"

namespace engine::gles {

enum class PictureKeeping { own_framebuffer, window_back_buffer };

class FramePainter {
 public:
  FramePainter(Renderer& renderer, bool full_redraw, PictureKeeping keeping)
      : renderer_(renderer), full_redraw_(full_redraw), keeping_(keeping) {}

  // Draws `frame` into the window's back buffer and returns the rectangles of it to show now:
  // none when the window shows it already; with an own framebuffer, the whole window (swap it).
  const std::vector<ScreenRect>& paint(const RenderFrame& frame, int width, int height);
  // The window has lost what it showed (uncovered, restored): the next paint shows all of it.
  void window_lost() { shown_ = false; }
  // What paint would show for `frame`: RGBA rows, bottom row first. Leaves the window's framebuffer
  // bound; the rectangles drawn are shown by the next paint.
  std::vector<std::uint8_t> pixels(const RenderFrame& frame, int width, int height);
  PictureKeeping keeping() const { return keeping_; }

 private:
  // Brings the kept picture up to `frame`, leaving its framebuffer bound; false (from now on
  // drawing in full) when there is none to be had.
  bool keep(const RenderFrame& frame, int width, int height);

  Renderer& renderer_;
  bool full_redraw_;
  PictureKeeping keeping_;
  bool direct_ = false;  // no kept picture: each frame drawn whole into the window
  bool shown_ = false;   // the window shows the kept picture as it is
  bool stencil_known_ = false;  // whether the picture's framebuffer has a stencil, asked
  KeptPicture kept_;
  FrameDamage damage_;
  std::vector<ScreenRect> unshown_;  // drawn, not shown yet
  std::vector<ScreenRect> show_;
};

}  // namespace engine::gles
