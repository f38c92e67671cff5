#pragma once
// The game's mesh file: what the pipeline writes for region meshes, pots, the brush and colliders,
// and what the engine reads back. Little-endian, versioned, every count checked on reading.
//
//   "DMSH"  u32 version (1)  u32 vertex_count  u32 index_count  u32 flags (bit 0: vertex colours)
//   vertex_count x { f32 x, y, z }   vertex_count x { f32 u, v }
//   [flags bit 0] vertex_count x { u8 r, g, b, a }
//   index_count x u32   (triangle list; every index < vertex_count; index_count % 3 == 0)
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct MeshData {
  struct Vec3 { float x = 0, y = 0, z = 0; };
  struct Vec2 { float u = 0, v = 0; };
  struct Rgba8 { std::uint8_t r = 255, g = 255, b = 255, a = 255; };
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;        // same length as positions
  std::vector<Rgba8> colors;    // empty, or same length as positions
  std::vector<std::uint32_t> indices;
};

std::vector<std::uint8_t> encode_mesh(const MeshData& mesh);
// Empty result on any malformed input; `error` (when given) says why.
std::optional<MeshData> decode_mesh(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

}  // namespace engine
