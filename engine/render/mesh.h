#pragma once
// Triangle meshes with positions, texture coordinates and vertex colours.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

struct MeshData;

// A version no mesh's contents have had before, from all meshes' one sequence: a new mesh takes one
// and changed() takes another, so two meshes of one version hold the same vertices (a copy keeps its
// original's) and a mesh made where a freed one was never passes for it.
std::uint64_t fresh_mesh_version();

struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;       // same length as positions
  std::vector<Color> colors;   // same length as positions, or empty (white)
  std::vector<std::uint32_t> indices;
  std::uint64_t version = fresh_mesh_version();  // renewed by changed()

  // Call after editing any field: renews the version and raises the visual change counter.
  void changed();
  // Axis-aligned bounds of the positions (zero box for an empty mesh).
  void bounds(Vec3& lo, Vec3& hi) const;

  static std::shared_ptr<Mesh> from_data(const MeshData& data, std::string name);
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
