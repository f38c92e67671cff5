#include "engine/render/frame_damage.h"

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

// The part of an item's signature that its vertices and triangles decide.
std::uint64_t geometry_signature(const RenderFrame& frame, const DrawnItem& item) {
  Signature s;
  static_assert(sizeof(RenderVertex) % sizeof(std::uint64_t) == 0);
  constexpr std::size_t words_per_vertex = sizeof(RenderVertex) / sizeof(std::uint64_t);
  for (std::uint32_t v = 0; v < item.vertex_count; ++v) {
    std::uint64_t words[words_per_vertex];
    std::memcpy(words, &frame.vertices[item.first_vertex + v], sizeof(RenderVertex));
    for (std::uint64_t w : words) s.add(w);
  }
  for (std::uint32_t i = 0; i < item.index_count; i += 2) {
    const std::uint64_t lo = frame.indices[item.first_index + i] - item.first_vertex;
    const std::uint64_t hi = i + 1 < item.index_count ? frame.indices[item.first_index + i + 1] - item.first_vertex : ~0u;
    s.add(lo | hi << 32);
  }
  return s.h;
}

std::uint64_t signature_of(const DrawBatch& batch, std::uint64_t geometry) {
  Signature s;
  s.add(std::uint64_t(reinterpret_cast<std::uintptr_t>(batch.texture.get())));
  s.add(batch.texture ? batch.texture->version : 0);
  s.add(std::uint64_t(batch.mode));
  s.add(geometry);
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
  for (const DrawnItem& item : frame.items) {
    const bool copied = follows && item.same_as < last_geometries_.size();
    geometries_.push_back(copied ? last_geometries_[item.same_as] : geometry_signature(frame, item));
    signatures_.push_back(signature_of(frame.batches[item.batch], geometries_.back()));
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

const std::vector<ScreenRect>& FrameDamage::update(const RenderFrame& frame, int width, int height) {
  last_signatures_.swap(signatures_);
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
  whole_ = !same_view || !common_subsequence(last_signatures_, signatures_, most_changed_items, last_kept_, kept_);
  bound(frame, !whole_);
  if (whole_) {
    damage_.push_back(ScreenRect::screen(width, height));
    return damage_;
  }
  for (std::size_t i = 0; i < last_bounds_.size(); ++i)
    if (!last_kept_[i]) damage_.push_back(last_bounds_[i]);
  for (std::size_t i = 0; i < bounds_.size(); ++i)
    if (!kept_[i]) damage_.push_back(bounds_[i]);
  merge_rects(damage_, most_rects);
  return damage_;
}

}  // namespace engine
