#include "engine/assets/texture_file.h"

#include "engine/assets/byte_io.h"

namespace engine {
namespace {
constexpr std::uint32_t texture_version = 1;
}

std::vector<std::uint8_t> encode_texture(const TextureData& t) {
  ByteWriter w;
  w.tag("DTEX");
  w.u32(texture_version);
  w.u32(t.width);
  w.u32(t.height);
  w.u32(std::uint32_t(t.format));
  w.bytes(t.pixels.data(), t.pixels.size());
  return std::move(w.data());
}

std::optional<TextureData> decode_texture(const std::uint8_t* data, std::size_t size, std::string* error) {
  auto fail = [&](const char* why) { if (error) *error = why; return std::optional<TextureData>(); };
  ByteReader r(data, size);
  if (!r.tag("DTEX")) return fail("not a texture file");
  if (r.u32() != texture_version) return fail("unknown texture version");
  TextureData t;
  t.width = r.u32();
  t.height = r.u32();
  const std::uint32_t format = r.u32();
  if (!r.ok()) return fail("truncated header");
  if (format != std::uint32_t(PixelFormat::rgba8) && format != std::uint32_t(PixelFormat::a8)) return fail("unknown pixel format");
  t.format = PixelFormat(format);
  if (t.width == 0 || t.height == 0 || t.width > max_texture_side || t.height > max_texture_side) return fail("bad size");
  const std::size_t need = std::size_t(t.width) * t.height * bytes_per_pixel(t.format);
  if (r.remaining() != need) return fail("pixel data does not match the size");
  t.pixels.assign(r.here(), r.here() + need);
  return t;
}

}  // namespace engine
