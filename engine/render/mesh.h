#pragma once
// Triangle meshes with positions, texture coordinates and vertex colours.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

struct MeshData;

struct Mesh {
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;       // same length as positions
  std::vector<Color> colors;   // same length as positions, or empty (white)
  std::vector<std::uint32_t> indices;
  std::uint64_t version = 1;   // raised by changed()

  // Call after editing any field: raises the version and the visual change counter.
  void changed();
  // Axis-aligned bounds of the positions (zero box for an empty mesh).
  void bounds(Vec3& lo, Vec3& hi) const;

  static std::shared_ptr<Mesh> from_data(const MeshData& data, std::string name);
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
