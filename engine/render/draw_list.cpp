#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

std::uint8_t to_byte(float v) {
  if (!(v > 0)) return 0;
  if (v >= 1) return 255;
  return std::uint8_t(v * 255.0f + 0.5f);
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
}

void DrawList::add(const Mesh& mesh, const Material& material, const Mat4& world) {
  if (mesh.indices.empty() || material.color.a <= 0) return;
  Vec3 lo, hi;
  mesh.bounds(lo, hi);
  const Vec3 centre = world.transform_point((lo + hi) * 0.5f);
  items_.push_back({&mesh, &material, world, camera_.depth_of(centre)});
}

bool DrawList::drawn_before(std::uint32_t a, std::uint32_t b) const {
  const Item& x = items_[a];
  const Item& y = items_[b];
  if (x.material->layer != y.material->layer) return x.material->layer < y.material->layer;
  if (x.material->queue != y.material->queue) return x.material->queue < y.material->queue;
  if (x.depth != y.depth) return x.depth > y.depth;
  return a < b;
}

void DrawList::finish(RenderFrame& frame) {
  order_.resize(items_.size());
  for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) { return drawn_before(a, b); });

  frame.view_projection = camera_.projection * camera_.view;
  frame.vertices.clear();
  frame.indices.clear();
  frame.batches.clear();
  frame.items.clear();
  for (std::uint32_t i : order_) append(items_[i], frame);
  items_.clear();
}

void DrawList::append(const Item& item, RenderFrame& frame) {
  const Material& material = *item.material;
  if (!valid_indices(*item.mesh)) return;

  const Texture* texture = material.shader == ShaderKind::vertex_color ? nullptr : material.texture.get();
  const SampleMode mode = sample_mode(material);
  // A mostly transparent picture is drawn only where it holds anything: the same pixels, less to fill.
  const Mesh& mesh = sparse_.cut(*item.mesh, texture, mode, item.world, camera_);
  if (frame.batches.empty() || frame.batches.back().texture.get() != texture || frame.batches.back().mode != mode) {
    DrawBatch batch;
    if (texture) batch.texture = material.texture;
    batch.mode = mode;
    batch.first_index = std::uint32_t(frame.indices.size());
    frame.batches.push_back(std::move(batch));
  }

  const Mat4& w = item.world;
  const Color tint = material.color;
  const bool has_colors = mesh.colors.size() == mesh.positions.size();
  const std::size_t uv_count = mesh.uvs.size();
  const auto base = std::uint32_t(frame.vertices.size());
  for (std::size_t v = 0; v < mesh.positions.size(); ++v) {
    const Vec3 p = mesh.positions[v];
    const Vec2 uv = v < uv_count ? mesh.uvs[v] : Vec2{};
    const Color c = has_colors ? mesh.colors[v] * tint : tint;
    frame.vertices.push_back({w.m[0] * p.x + w.m[4] * p.y + w.m[8] * p.z + w.m[12],
                              w.m[1] * p.x + w.m[5] * p.y + w.m[9] * p.z + w.m[13],
                              w.m[2] * p.x + w.m[6] * p.y + w.m[10] * p.z + w.m[14],
                              uv.x, uv.y, to_byte(c.r), to_byte(c.g), to_byte(c.b), to_byte(c.a)});
  }
  const auto first_index = std::uint32_t(frame.indices.size());
  for (std::uint32_t i : mesh.indices) frame.indices.push_back(base + i);
  frame.batches.back().index_count += std::uint32_t(mesh.indices.size());
  frame.items.push_back({base, std::uint32_t(mesh.positions.size()), first_index, std::uint32_t(mesh.indices.size()),
                         std::uint32_t(frame.batches.size() - 1)});
}

}  // namespace engine
