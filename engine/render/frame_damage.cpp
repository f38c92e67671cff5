#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/sequence_diff.h"

namespace engine {
namespace {

// Pixels added around an item's projected corners: the rasteriser's rounding never reaches past.
constexpr float bounds_margin = 2;
// Clip-space w below this is at or behind the eye, where projecting says nothing.
constexpr float nearest_w = 1e-6f;

struct Signature {
  std::uint64_t h = 0x6a09e667f3bcc909ull;
  void add(std::uint64_t word) {
    h = (h ^ word) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
  }
};

ItemGeometry geometry_of(const RenderFrame& frame, const DrawnItem& item) {
  Signature shape, colours;
  bool whole_alpha = true;
  // A vertex is five floats and four colour bytes: the floats are its shape.
  static_assert(sizeof(RenderVertex) == 6 * sizeof(std::uint32_t));
  for (std::uint32_t v = 0; v < item.vertex_count; ++v) {
    const RenderVertex& vertex = frame.vertices[item.first_vertex + v];
    std::uint32_t words[6];
    std::memcpy(words, &vertex, sizeof(RenderVertex));
    shape.add(words[0] | std::uint64_t(words[1]) << 32);
    shape.add(words[2] | std::uint64_t(words[3]) << 32);
    shape.add(words[4]);
    colours.add(words[5]);
    whole_alpha = whole_alpha && vertex.a == 255;
  }
  for (std::uint32_t i = 0; i < item.index_count; i += 2) {
    const std::uint64_t lo = frame.indices[item.first_index + i] - item.first_vertex;
    const std::uint64_t hi = i + 1 < item.index_count ? frame.indices[item.first_index + i + 1] - item.first_vertex : ~0u;
    shape.add(lo | hi << 32);
  }
  return {shape.h, colours.h, whole_alpha};
}

// The item's signature without its colours: its geometry's shape, textured as its batch says.
std::uint64_t shape_signature(const DrawBatch& batch, const ItemGeometry& geometry) {
  Signature s;
  s.add(std::uint64_t(reinterpret_cast<std::uintptr_t>(batch.texture.get())));
  s.add(batch.texture ? batch.texture->version : 0);
  s.add(std::uint64_t(batch.mode));
  s.add(geometry.shape);
  return s.h;
}

ScreenRect bounds_of(const RenderFrame& frame, const DrawnItem& item, int width, int height) {
  const ScreenRect screen = ScreenRect::screen(width, height);
  const float* m = frame.view_projection.m;
  float lo_x = INFINITY, lo_y = INFINITY, hi_x = -INFINITY, hi_y = -INFINITY;
  for (std::uint32_t v = 0; v < item.vertex_count; ++v) {
    const RenderVertex& p = frame.vertices[item.first_vertex + v];
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    if (!(w > nearest_w)) return screen;
    const float x = (m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12]) / w;
    const float y = (m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13]) / w;
    lo_x = std::min(lo_x, x), hi_x = std::max(hi_x, x);
    lo_y = std::min(lo_y, y), hi_y = std::max(hi_y, y);
  }
  if (!std::isfinite(lo_x) || !std::isfinite(lo_y) || !std::isfinite(hi_x) || !std::isfinite(hi_y)) return screen;
  // Clip space to pixels, outward to whole pixels and the margin; anything off the screen is cut away.
  auto pixel = [](float ndc, int size, float outward) {
    const float p = (ndc + 1.0f) * 0.5f * float(size);
    return int(std::clamp(outward < 0 ? std::floor(p) + outward : std::ceil(p) + outward, 0.0f, float(size)));
  };
  const ScreenRect r{pixel(lo_x, width, -bounds_margin), pixel(lo_y, height, -bounds_margin),
                     pixel(hi_x, width, bounds_margin), pixel(hi_y, height, bounds_margin)};
  return r.empty() ? ScreenRect{} : r;
}

}  // namespace

void FrameDamage::measure(const RenderFrame& frame) {
  // An item that a draw list copied from the frame measured last has the geometry measured then.
  last_geometries_.swap(geometries_);
  const bool follows = frame.follows != 0 && frame.follows == measured_id_;
  measured_id_ = frame.id;
  geometries_.clear();
  signatures_.clear();
  shapes_.clear();
  opaque_.clear();
  for (const DrawnItem& item : frame.items) {
    const bool copied = follows && item.same_as < last_geometries_.size();
    const ItemGeometry& geometry = geometries_.emplace_back(copied ? last_geometries_[item.same_as] : geometry_of(frame, item));
    const DrawBatch& batch = frame.batches[item.batch];
    Signature whole;
    whole.add(shapes_.emplace_back(shape_signature(batch, geometry)));
    whole.add(geometry.colours);
    signatures_.push_back(whole.h);
    // Flat colour, no texture, every vertex's alpha whole: blending leaves nothing of what is under it.
    opaque_.push_back(geometry.whole_alpha && batch.mode == SampleMode::rgba && !batch.texture);
  }
  textures_.clear();
  for (const DrawBatch& batch : frame.batches)
    if (batch.texture) textures_.push_back(batch.texture);
}

void FrameDamage::bound(const RenderFrame& frame, bool reuse_kept) {
  bounds_.resize(frame.items.size());
  // The kept items of both frames pair up in order, and a kept item has the same vertices, seen
  // the same way, as its pair: the same bounds.
  std::size_t last = 0;
  for (std::size_t i = 0; i < frame.items.size(); ++i) {
    if (reuse_kept && kept_[i]) {
      while (!last_kept_[last]) ++last;
      bounds_[i] = last_bounds_[last++];
    } else {
      bounds_[i] = bounds_of(frame, frame.items[i], width_, height_);
    }
  }
}

void FrameDamage::pair_recolours() {
  paired_.assign(signatures_.size(), false);
  last_paired_.assign(last_signatures_.size(), false);
  if (!masking_) return;
  // Both frames' changed items in drawing order: each opaque one takes the first changed item of
  // the last frame of its shape after the one the item before it took.
  std::size_t from = 0;
  for (std::size_t i = 0; i < signatures_.size(); ++i) {
    if (kept_[i] || !opaque_[i] || bounds_[i].area() < least_masked_area) continue;
    for (std::size_t j = from; j < last_signatures_.size(); ++j) {
      if (last_kept_[j] || last_paired_[j] || last_shapes_[j] != shapes_[i]) continue;
      paired_[i] = last_paired_[j] = true;
      from = j + 1;
      break;
    }
  }
}

const std::vector<ScreenRect>& FrameDamage::update(const RenderFrame& frame, int width, int height) {
  last_signatures_.swap(signatures_);
  last_shapes_.swap(shapes_);
  last_bounds_.swap(bounds_);
  // The last frame's textures stay held until this frame's are measured.
  std::vector<TexturePtr> last_textures = std::move(textures_);
  // A frame whose batches were not made item by item (not from a draw list) cannot be compared.
  const bool comparable = !(frame.items.empty() && !frame.batches.empty());
  const bool same_view = known_ && comparable && width == width_ && height == height_ &&
                         std::memcmp(frame.view_projection.m, view_projection_.m, sizeof view_projection_.m) == 0 &&
                         frame.clear_color == clear_color_;
  width_ = width, height_ = height;
  view_projection_ = frame.view_projection;
  clear_color_ = frame.clear_color;
  known_ = true;
  measure(frame);

  damage_.clear();
  masked_.clear();
  whole_ = !same_view || !common_subsequence(last_signatures_, signatures_, most_changed_items, last_kept_, kept_);
  bound(frame, !whole_);
  if (whole_) {
    damage_.push_back(ScreenRect::screen(width, height));
    return damage_;
  }
  pair_recolours();
  for (std::size_t i = 0; i < last_bounds_.size(); ++i)
    if (!last_kept_[i] && !last_paired_[i]) damage_.push_back(last_bounds_[i]);
  for (std::size_t i = 0; i < bounds_.size(); ++i)
    if (!kept_[i] && !paired_[i]) damage_.push_back(bounds_[i]);
  merge_rects(damage_, most_rects);
  // A masked item inside a redrawn rectangle is redrawn with it.
  for (std::size_t i = 0; i < bounds_.size(); ++i) {
    if (!paired_[i]) continue;
    const ScreenRect& b = bounds_[i];
    const bool inside = std::any_of(damage_.begin(), damage_.end(), [&](const ScreenRect& r) {
      return r.x0 <= b.x0 && r.y0 <= b.y0 && b.x1 <= r.x1 && b.y1 <= r.y1;
    });
    if (!inside) masked_.push_back(std::uint32_t(i));
  }
  return damage_;
}

}  // namespace engine
