#include "engine/assets/texture_file.h"

#include <cstring>

#include "engine/assets/byte_io.h"

namespace engine {
namespace {
constexpr std::uint32_t raw_only_version = 1;
constexpr std::uint32_t texture_version = 2;
constexpr std::uint32_t encoding_raw = 0, encoding_runs = 1;
constexpr std::uint32_t run_flag = 0x80000000u;
// A repeat shorter than this is cheaper kept inside a literal record.
constexpr std::size_t min_run = 4;

std::vector<std::uint8_t> encode_runs(const TextureData& t) {
  const std::size_t bpp = bytes_per_pixel(t.format), count = std::size_t(t.width) * t.height;
  const std::uint8_t* px = t.pixels.data();
  auto same = [&](std::size_t a, std::size_t b) { return std::memcmp(px + a * bpp, px + b * bpp, bpp) == 0; };
  ByteWriter w;
  std::size_t literal_start = 0, i = 0;
  auto flush_literal = [&](std::size_t end) {
    if (end > literal_start) {
      w.u32(std::uint32_t(end - literal_start));
      w.bytes(px + literal_start * bpp, (end - literal_start) * bpp);
    }
  };
  while (i < count) {
    std::size_t j = i + 1;
    while (j < count && j - i < (run_flag - 1) && same(i, j)) ++j;
    if (j - i >= min_run) {
      flush_literal(i);
      w.u32(run_flag | std::uint32_t(j - i));
      w.bytes(px + i * bpp, bpp);
      literal_start = i = j;
    } else {
      i = j;
    }
  }
  flush_literal(count);
  return std::move(w.data());
}

bool decode_runs(ByteReader& r, TextureData& t) {
  const std::size_t bpp = bytes_per_pixel(t.format), count = std::size_t(t.width) * t.height;
  t.pixels.resize(count * bpp);
  std::uint8_t* out = t.pixels.data();
  std::size_t at = 0;
  while (at < count) {
    const std::uint32_t n = r.u32();
    const std::size_t len = n & ~run_flag;
    if (!r.ok() || len == 0 || len > count - at) return false;
    if (n & run_flag) {
      std::uint8_t value[4] = {0, 0, 0, 0};
      if (!r.take(value, bpp)) return false;
      if (bpp == 1) {
        std::memset(out + at, value[0], len);
      } else {
        // Four bytes at a time: the runs of the flat-coloured pictures are long.
        std::uint32_t word;
        std::memcpy(&word, value, 4);
        std::uint8_t* p = out + at * 4;
        for (std::size_t k = 0; k < len; ++k, p += 4) std::memcpy(p, &word, 4);
      }
    } else if (!r.take(out + at * bpp, len * bpp)) {
      return false;
    }
    at += len;
  }
  return r.remaining() == 0;
}
}  // namespace

std::vector<std::uint8_t> encode_texture(const TextureData& t) {
  ByteWriter w;
  w.tag("DTEX");
  w.u32(texture_version);
  w.u32(t.width);
  w.u32(t.height);
  w.u32(std::uint32_t(t.format));
  // Pixels that do not fill the picture are written as they are (and refused on reading).
  const bool whole = t.pixels.size() == std::size_t(t.width) * t.height * bytes_per_pixel(t.format);
  std::vector<std::uint8_t> runs = whole ? encode_runs(t) : std::vector<std::uint8_t>();
  if (whole && runs.size() < t.pixels.size()) {
    w.u32(encoding_runs);
    w.bytes(runs.data(), runs.size());
  } else {
    w.u32(encoding_raw);
    w.bytes(t.pixels.data(), t.pixels.size());
  }
  return std::move(w.data());
}

std::optional<TextureData> decode_texture(const std::uint8_t* data, std::size_t size, std::string* error) {
  auto fail = [&](const char* why) { if (error) *error = why; return std::optional<TextureData>(); };
  ByteReader r(data, size);
  if (!r.tag("DTEX")) return fail("not a texture file");
  const std::uint32_t version = r.u32();
  if (version != raw_only_version && version != texture_version) return fail("unknown texture version");
  TextureData t;
  t.width = r.u32();
  t.height = r.u32();
  const std::uint32_t format = r.u32();
  const std::uint32_t encoding = version == raw_only_version ? encoding_raw : r.u32();
  if (!r.ok()) return fail("truncated header");
  if (format != std::uint32_t(PixelFormat::rgba8) && format != std::uint32_t(PixelFormat::a8)) return fail("unknown pixel format");
  t.format = PixelFormat(format);
  if (t.width == 0 || t.height == 0 || t.width > max_texture_side || t.height > max_texture_side) return fail("bad size");
  if (encoding == encoding_runs) {
    if (!decode_runs(r, t)) return fail("damaged pixel runs");
    return t;
  }
  if (encoding != encoding_raw) return fail("unknown pixel encoding");
  const std::size_t need = std::size_t(t.width) * t.height * bytes_per_pixel(t.format);
  if (r.remaining() != need) return fail("pixel data does not match the size");
  t.pixels.assign(r.here(), r.here() + need);
  return t;
}

}  // namespace engine
