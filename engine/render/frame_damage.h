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
// An item that only changed its colour and is now opaque (a region of the picture fading to its
// new paint: the same triangles in the same place, flat and wholly opaque) changes only the pixels
// it covers, and what is drawn before it does not show through it there. Where the back end can
// mask pixels (a stencil), such an item is not damage by its bounds: it is redrawn, with everything
// drawn after it, over its own pixels only (masked_items()).
#include <cstdint>
#include <vector>

#include "engine/render/render_frame.h"
#include "engine/render/screen_rect.h"

namespace engine {

// What a drawn item's vertices and triangles decide of what it shows: where its triangles are and
// how they are mapped (its shape), its vertices' colours, and whether every vertex's alpha is whole.
struct ItemGeometry {
  std::uint64_t shape, colours;
  bool whole_alpha;
};

class FrameDamage {
 public:
  // Rectangles redrawn at most, after merging the damaged bounds.
  static constexpr std::size_t most_rects = 4;
  // Changed items beyond which telling them apart costs more than it saves: the whole screen.
  static constexpr std::size_t most_changed_items = 96;
  // Pixels of bounds below which a recoloured item is redrawn by its bounds: a mask is not worth it.
  static constexpr std::int64_t least_masked_area = 48 * 48;

  // Compares `frame` on a screen of `width` x `height` pixels with the frame given last time and
  // returns the rectangles to redraw (none when nothing visible changed). The whole screen on the
  // first frame and after forget().
  const std::vector<ScreenRect>& update(const RenderFrame& frame, int width, int height);
  // Each item's screen bounds in the frame given last, in drawing order (an item wholly outside
  // the damage need not be drawn).
  const std::vector<ScreenRect>& item_bounds() const { return bounds_; }
  bool whole_screen() const { return whole_; }
  // Whether recoloured opaque items may be redrawn through a mask of their pixels (off at first).
  void mask_recolours(bool on) { masking_ = on; }
  // The items of the frame given last (indices into its items, in drawing order) to redraw over
  // their own pixels, each with everything drawn after it: their bounds are not in the rectangles
  // update() returned, and none of them lies wholly inside those.
  const std::vector<std::uint32_t>& masked_items() const { return masked_; }
  // The kept picture is gone: the next frame is redrawn whole.
  void forget() { known_ = false; }

 private:
  // Each item's signatures and opacity, and the textures held.
  void measure(const RenderFrame& frame);
  // Pairs the changed items of this frame that are opaque with changed items of the last frame of
  // the same shape, in drawing order: they are masked_items(); the others are damage_ by bounds.
  void pair_recolours();
  // Each item's screen bounds: measured, or for a kept item (`reuse_kept`, once the frames are
  // lined up) its pair's in the frame before.
  void bound(const RenderFrame& frame, bool reuse_kept);

  bool known_ = false;
  bool whole_ = true;
  int width_ = 0, height_ = 0;
  Mat4 view_projection_;
  Color clear_color_;
  bool masking_ = false;
  std::vector<std::uint64_t> signatures_, last_signatures_;
  // What each item's vertices and triangles decide of its signatures, and the frame they were
  // measured in (see RenderFrame::id).
  std::vector<ItemGeometry> geometries_, last_geometries_;
  std::uint64_t measured_id_ = 0;
  // Each item's signature leaving out its colours (its triangles, where they are, how they are
  // textured), and whether it is drawn wholly opaque.
  std::vector<std::uint64_t> shapes_, last_shapes_;
  std::vector<bool> opaque_;
  std::vector<ScreenRect> bounds_, last_bounds_;
  // The textures of the frame given last, held so that no new texture takes the address of one that
  // was drawn there (an address is part of a signature).
  std::vector<TexturePtr> textures_;
  std::vector<bool> kept_, last_kept_;
  std::vector<ScreenRect> damage_;
  std::vector<std::uint32_t> masked_;
  std::vector<bool> paired_, last_paired_;  // changed items whose damage is a mask
};

}  // namespace engine
