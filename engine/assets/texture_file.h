#pragma once
// The game's raw texture file: pixels ready for upload, so a page or atlas shows without decoding.
// Little-endian, versioned, checked on reading.
//
//   "DTEX"  u32 version (1)  u32 width  u32 height  u32 format (1: RGBA8, 2: A8)
//   width x height pixels, rows from the bottom row up (GL's origin), no padding.
// RGBA8 pixels hold straight (not premultiplied) alpha.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class PixelFormat : std::uint32_t { rgba8 = 1, a8 = 2 };

struct TextureData {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  PixelFormat format = PixelFormat::rgba8;
  std::vector<std::uint8_t> pixels;  // width * height * bytes_per_pixel(format)
};

constexpr std::uint32_t bytes_per_pixel(PixelFormat f) { return f == PixelFormat::rgba8 ? 4u : 1u; }
// Largest side accepted on reading (the biggest sheets are 4096).
constexpr std::uint32_t max_texture_side = 8192;

std::vector<std::uint8_t> encode_texture(const TextureData& texture);
std::optional<TextureData> decode_texture(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

}  // namespace engine
