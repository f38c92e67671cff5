#pragma once
// What a frame changes on the screen since the frame before it, so a back end that keeps the last
// picture redraws only that. Every drawn item (one mesh, see RenderFrame) is known by a signature of
// everything that decides its pixels: its vertices in world space with their colours, its
// triangles, its texture and that texture's version, its sampling mode. The items of the two
// frames are lined up in drawing order; what is in one frame and not the other (moved, appeared,
// gone, recoloured, drawn in another order) damages its screen bounds in the frame it is in. A pixel
// outside the damage is covered by the same items, drawn in the same order, in both frames.
// The camera, the clear colour or the screen size changing damage the whole screen, and so does a
// frame whose batches do not say which items they hold.
#include <cstdint>
#include <vector>

#include "engine/render/render_frame.h"
#include "engine/render/screen_rect.h"

namespace engine {

class FrameDamage {
 public:
  // Rectangles redrawn at most, after merging the damaged bounds.
  static constexpr std::size_t most_rects = 4;
  // Changed items beyond which telling them apart costs more than it saves: the whole screen.
  static constexpr std::size_t most_changed_items = 96;

  // Compares `frame` on a screen of `width` x `height` pixels with the frame given last time and
  // returns the rectangles to redraw (none when nothing visible changed). The whole screen on the
  // first frame and after forget().
  const std::vector<ScreenRect>& update(const RenderFrame& frame, int width, int height);
  // Each item's screen bounds in the frame given last, in drawing order (an item wholly outside
  // the damage need not be drawn).
  const std::vector<ScreenRect>& item_bounds() const { return bounds_; }
  bool whole_screen() const { return whole_; }
  // The kept picture is gone: the next frame is redrawn whole.
  void forget() { known_ = false; }

 private:
  // Each item's signature, and the textures held.
  void measure(const RenderFrame& frame);
  // Each item's screen bounds: measured, or for a kept item (`reuse_kept`, once the frames are
  // lined up) its pair's in the frame before.
  void bound(const RenderFrame& frame, bool reuse_kept);

  bool known_ = false;
  bool whole_ = true;
  int width_ = 0, height_ = 0;
  Mat4 view_projection_;
  Color clear_color_;
  std::vector<std::uint64_t> signatures_, last_signatures_;
  // The part of each signature that the item's vertices and triangles decide, and the frame they
  // were measured in (see RenderFrame::id).
  std::vector<std::uint64_t> geometries_, last_geometries_;
  std::uint64_t measured_id_ = 0;
  std::vector<ScreenRect> bounds_, last_bounds_;
  // The textures of the frame given last, held so that no new texture takes the address of one that
  // was drawn there (an address is part of a signature).
  std::vector<TexturePtr> textures_;
  std::vector<bool> kept_, last_kept_;
  std::vector<ScreenRect> damage_;
};

}  // namespace engine
