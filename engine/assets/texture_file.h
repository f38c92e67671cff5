#pragma once
// The game's texture file: pixels ready for upload, so a page or atlas shows without slow decoding.
// Little-endian, versioned, checked on reading.
//
//   "DTEX"  u32 version (2)  u32 width  u32 height  u32 format (1: RGBA8, 2: A8)  u32 encoding
//   pixel data, rows from the bottom row up (GL's origin):
//     encoding 0 (raw):  width x height pixels, no padding
//     encoding 1 (runs): records until width x height pixels are given; each starts with a u32 n:
//                        n with the top bit set: one pixel value follows, repeated (n & 0x7fffffff) times;
//                        otherwise n pixels follow as they are
// Runs make the line pictures and the flat-coloured atlases small on disk and quick to expand
// (a fill and a copy per record). Version 1 files (raw, no encoding field) are still read.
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

// Writes runs when they are smaller than the raw pixels, else raw.
std::vector<std::uint8_t> encode_texture(const TextureData& texture);
std::optional<TextureData> decode_texture(const std::uint8_t* data, std::size_t size, std::string* error = nullptr);

}  // namespace engine
