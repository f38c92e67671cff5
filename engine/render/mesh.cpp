/*
 * Keeps mesh versions unique and builds meshes from loaded asset data. One counter serves all
 * meshes, so equal versions mean equal contents, provided every edit is followed by changed().
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>

#include "engine/assets/mesh_file.h"
#include "engine/render/change_counter.h"

namespace engine {

namespace {
std::atomic<std::uint64_t> last_mesh_version{0};
}

// The atomic increment gives two threads different numbers; the first version handed out is 1.
std::uint64_t fresh_mesh_version() { return ++last_mesh_version; }

void Mesh::changed() {
  version = fresh_mesh_version();
  mark_visual_change();
}

void Mesh::bounds(Vec3& lo, Vec3& hi) const {
  if (positions.empty()) { lo = hi = Vec3{}; return; }
  lo = hi = positions[0];
  for (const auto& p : positions) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
}

// No changed() call here: the new mesh took a fresh version when it was constructed.
std::shared_ptr<Mesh> Mesh::from_data(const MeshData& d, std::string name) {
  auto m = std::make_shared<Mesh>();
  m->name = std::move(name);
  m->positions.reserve(d.positions.size());
  for (const auto& p : d.positions) m->positions.push_back({p.x, p.y, p.z});
  m->uvs.reserve(d.uvs.size());
  for (const auto& uv : d.uvs) m->uvs.push_back({uv.u, uv.v});
  // Keeps uvs as long as positions: missing ones are filled in, surplus ones cut. Colours are not
  // padded, so a mesh without them keeps the empty list that means white.
  m->uvs.resize(m->positions.size());
  for (const auto& c : d.colors) m->colors.push_back({c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
  m->indices = d.indices;
  return m;
}

}  // namespace engine
