#include "engine/render/draw_list.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace engine {
namespace {

std::uint8_t to_byte(float v) {
  const float above_zero = v > 0 ? v : 0;  // not a number: 0
  return std::uint8_t((above_zero < 1 ? above_zero : 1) * 255.0f + 0.5f);
}

// The next frame id of all the draw lists' frames (0 is no draw list's).
std::uint64_t next_frame_id() {
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

// Places either side of where an item of the frame before is expected that it is looked for: as many
// items as may appear or go at once between two of the same.
constexpr std::ptrdiff_t search_reach = 8;

template <class T>
bool same_bits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void transform_vertices(const Mesh& mesh, const Mat4& world, Color tint, std::vector<RenderVertex>& out) {
  const float* w = world.m;
  const std::size_t count = mesh.positions.size();
  const bool has_colors = mesh.colors.size() == count;
  const std::size_t uv_count = std::min(mesh.uvs.size(), count);
  for (std::size_t v = 0; v < count; ++v) {
    const Vec3 p = mesh.positions[v];
    const Vec2 uv = v < uv_count ? mesh.uvs[v] : Vec2{};
    const Color c = has_colors ? mesh.colors[v] * tint : tint;
    out.push_back({w[0] * p.x + w[4] * p.y + w[8] * p.z + w[12],
                   w[1] * p.x + w[5] * p.y + w[9] * p.z + w[13],
                   w[2] * p.x + w[6] * p.y + w[10] * p.z + w[14],
                   uv.x, uv.y, to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)});
  }
}

bool valid_indices(const Mesh& mesh) {
  const std::size_t n = mesh.positions.size();
  for (std::uint32_t i : mesh.indices)
    if (i >= n) return false;
  return true;
}

}  // namespace

SampleMode sample_mode(const Material& material) {
  switch (material.shader) {
    case ShaderKind::alpha_mask: return SampleMode::coverage;
    case ShaderKind::distance_field: return SampleMode::distance_field;
    case ShaderKind::textured:
    case ShaderKind::vertex_color: break;
  }
  return SampleMode::rgba;
}

void DrawList::begin(const CameraView& camera) {
  camera_ = camera;
  items_.clear();
  made_.clear();
}

void DrawList::add(const Mesh& mesh, const Material& material, const Mat4& world) {
  if (mesh.indices.empty() || material.color.a <= 0) return;
  Made made{&mesh, mesh.version, world, material.color, {}};
  const std::uint32_t before = find_made_before(made);
  if (before != DrawnItem::none) {
    made.centre = made_before_[before].centre;
  } else {
    Vec3 lo, hi;
    mesh.bounds(lo, hi);
    made.centre = (lo + hi) * 0.5f;
  }
  const bool drawn_before = before != DrawnItem::none && made_before_[before].drawn != DrawnItem::none;
  items_.push_back({&mesh, &material, world, camera_.depth_of(world.transform_point(made.centre)),
                    drawn_before ? before : DrawnItem::none});
  made_.push_back(made);
}

std::uint32_t DrawList::find_made_before(const Made& made) {
  const std::ptrdiff_t expected = std::ptrdiff_t(made_.size()) + found_shift_;
  for (std::ptrdiff_t step = 0; step <= 2 * search_reach; ++step) {
    // expected, one after, one before, two after, ...
    const std::ptrdiff_t at = expected + (step % 2 ? (step + 1) / 2 : -step / 2);
    if (at < 0 || at >= std::ptrdiff_t(made_before_.size())) continue;
    const Made& m = made_before_[std::size_t(at)];
    if (m.mesh == made.mesh && m.mesh_version == made.mesh_version && same_bits(m.world, made.world) &&
        same_bits(m.tint, made.tint)) {
      found_shift_ = at - std::ptrdiff_t(made_.size());
      return std::uint32_t(at);
    }
  }
  return DrawnItem::none;
}

bool DrawList::drawn_before(const SortKey& x, const SortKey& y) {
  if (x.layer != y.layer) return x.layer < y.layer;
  if (x.queue != y.queue) return x.queue < y.queue;
  if (x.depth != y.depth) return x.depth > y.depth;
  return x.item < y.item;
}

void DrawList::finish(RenderFrame& frame) {
  order_.clear();
  for (std::uint32_t i = 0; i < items_.size(); ++i)
    order_.push_back({items_[i].material->layer, items_[i].material->queue, items_[i].depth, i});
  std::sort(order_.begin(), order_.end(), drawn_before);

  frame.view_projection = camera_.projection * camera_.view;
  // Vertices are copied from the frame before only when `frame` is still what was made of it.
  const bool follows = made_id_ != 0 && frame.id == made_id_;
  if (!follows)
    for (Item& item : items_) item.source = DrawnItem::none;
  vertices_before_.swap(frame.vertices);
  frame.vertices.clear();
  frame.indices.clear();
  frame.batches.clear();
  frame.items.clear();
  for (const SortKey& key : order_) append(items_[key.item], made_[key.item], frame);
  frame.follows = follows ? frame.id : 0;
  frame.id = made_id_ = next_frame_id();
  made_before_.swap(made_);
  made_.clear();
  items_.clear();
}

void DrawList::append(const Item& item, Made& made, RenderFrame& frame) {
  const Material& material = *item.material;
  const Made* before = item.source == DrawnItem::none ? nullptr : &made_before_[item.source];
  // The mesh of an item drawn before had its indices checked then.
  if (!before && !valid_indices(*item.mesh)) return;

  const Texture* texture = material.shader == ShaderKind::vertex_color ? nullptr : material.texture.get();
  const SampleMode mode = sample_mode(material);
  // A mostly transparent picture is drawn only where it holds anything: the same pixels, less to fill.
  const Mesh& mesh = sparse_.cut(*item.mesh, texture, mode, item.world, camera_);
  // The pieces are cut afresh every frame (the texture's cells change as its levels come and go):
  // only what is drawn whole, now and in the frame before, is copied from there.
  made.whole = &mesh == item.mesh;
  if (before && !(made.whole && before->whole)) before = nullptr;
  if (frame.batches.empty() || frame.batches.back().texture.get() != texture || frame.batches.back().mode != mode) {
    DrawBatch batch;
    if (texture) batch.texture = material.texture;
    batch.mode = mode;
    batch.first_index = std::uint32_t(frame.indices.size());
    frame.batches.push_back(std::move(batch));
  }

  const auto base = std::uint32_t(frame.vertices.size());
  const std::size_t vertex_count = mesh.positions.size();
  if (before) {
    const auto from = vertices_before_.begin() + before->first_vertex;
    frame.vertices.insert(frame.vertices.end(), from, from + std::ptrdiff_t(vertex_count));
  } else {
    transform_vertices(mesh, item.world, material.color, frame.vertices);
  }
  const auto first_index = std::uint32_t(frame.indices.size());
  frame.indices.insert(frame.indices.end(), mesh.indices.begin(), mesh.indices.end());
  for (auto index = frame.indices.begin() + first_index; index != frame.indices.end(); ++index) *index += base;
  frame.batches.back().index_count += std::uint32_t(mesh.indices.size());
  made.first_vertex = base;
  made.drawn = std::uint32_t(frame.items.size());
  frame.items.push_back({base, std::uint32_t(vertex_count), first_index, std::uint32_t(mesh.indices.size()),
                         std::uint32_t(frame.batches.size() - 1), before ? before->drawn : DrawnItem::none});
}

}  // namespace engine
