/*
 * Turns a MeshData into one flat block of bytes and back. Encoding trusts the position count and
 * fits the other vertex arrays to it. Decoding first settles the header, the counts and the exact
 * size, and only then allocates and fills the arrays, checking the values last.
 */
#include "engine/assets/mesh_file.h"

#include <cmath>

#include "engine/assets/byte_io.h"

namespace engine {
namespace {
constexpr std::uint32_t mesh_version = 1;
constexpr std::uint32_t flag_colors = 1;
// Far more than any page region or pot needs, small enough that a damaged count cannot exhaust memory.
constexpr std::uint32_t max_mesh_elements = 1u << 22;

bool fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}
}  // namespace

std::vector<std::uint8_t> encode_mesh(const MeshData& mesh) {
  ByteWriter w;
  w.tag("DMSH");
  w.u32(mesh_version);
  w.u32(std::uint32_t(mesh.positions.size()));
  w.u32(std::uint32_t(mesh.indices.size()));
  // One colour is enough to set the flag; every vertex then gets a colour record.
  const bool colors = !mesh.colors.empty();
  w.u32(colors ? flag_colors : 0);
  for (const auto& p : mesh.positions) { w.f32(p.x); w.f32(p.y); w.f32(p.z); }
  // Missing coordinates are written as 0, 0 and surplus ones dropped, so that the block has
  // exactly one per vertex, as the size check in decode_mesh needs. Colours are treated alike,
  // with opaque white for the missing ones.
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const auto uv = i < mesh.uvs.size() ? mesh.uvs[i] : MeshData::Vec2{};
    w.f32(uv.u); w.f32(uv.v);
  }
  if (colors)
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
      const auto c = i < mesh.colors.size() ? mesh.colors[i] : MeshData::Rgba8{};
      w.u8(c.r); w.u8(c.g); w.u8(c.b); w.u8(c.a);
    }
  for (auto i : mesh.indices) w.u32(i);
  return std::move(w.data());
}

std::optional<MeshData> decode_mesh(const std::uint8_t* data, std::size_t size, std::string* error) {
  ByteReader r(data, size);
  if (!r.tag("DMSH")) { fail(error, "not a mesh file"); return std::nullopt; }
  if (r.u32() != mesh_version) { fail(error, "unknown mesh version"); return std::nullopt; }
  // The declarators are evaluated from left to right, which matches the order in the file.
  const std::uint32_t vcount = r.u32(), icount = r.u32(), flags = r.u32();
  if (!r.ok()) { fail(error, "truncated header"); return std::nullopt; }
  if (vcount > max_mesh_elements || icount > max_mesh_elements) { fail(error, "too many elements"); return std::nullopt; }
  if (icount % 3 != 0) { fail(error, "index count is not a multiple of 3"); return std::nullopt; }
  if (flags & ~flag_colors) { fail(error, "unknown flags"); return std::nullopt; }
  // Three coloured vertices and one triangle need 3 x 24 + 3 x 4 = 84 bytes. The limits above keep
  // the sum far below 32 bits.
  const std::size_t need = std::size_t(vcount) * (12 + 8 + ((flags & flag_colors) ? 4 : 0)) + std::size_t(icount) * 4;
  // Comparing before the resizes means that memory is only taken for data that is there, and that
  // none of the reads below can run short.
  if (r.remaining() != need) { fail(error, "size does not match the counts"); return std::nullopt; }
  MeshData m;
  m.positions.resize(vcount);
  m.uvs.resize(vcount);
  for (auto& p : m.positions) { p.x = r.f32(); p.y = r.f32(); p.z = r.f32(); }
  for (auto& uv : m.uvs) { uv.u = r.f32(); uv.v = r.f32(); }
  if (flags & flag_colors) {
    m.colors.resize(vcount);
    for (auto& c : m.colors) { c.r = r.u8(); c.g = r.u8(); c.b = r.u8(); c.a = r.u8(); }
  }
  m.indices.resize(icount);
  for (auto& i : m.indices) {
    i = r.u32();
    // With no vertices every index fails here, so an empty mesh must have no indices either.
    if (i >= vcount) { fail(error, "index out of range"); return std::nullopt; }
  }
  for (const auto& p : m.positions)
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) { fail(error, "position is not finite"); return std::nullopt; }
  for (const auto& uv : m.uvs)
    if (!std::isfinite(uv.u) || !std::isfinite(uv.v)) { fail(error, "texture coordinate is not finite"); return std::nullopt; }
  return m;
}

}  // namespace engine
