/*
 * Checks the picture's header, has stb_image expand it to four channels and copies the rows in
 * reverse order into a TextureData. The library's implementation is compiled here.
 */
#include "engine/assets/image_decode.h"

#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#include <stb_image.h>

namespace engine {

std::optional<TextureData> decode_image(const std::uint8_t* data, std::size_t size, std::string* error) {
  // stb_image takes the length as an int, so a larger size would not survive the casts below.
  if (!data || size == 0 || size > std::size_t(INT32_MAX)) {
    if (error) *error = "no image bytes";
    return std::nullopt;
  }
  int w = 0, h = 0, comp = 0;
  // Only the header is read here, which turns an oversized picture away before its pixels are
  // allocated.
  if (!stbi_info_from_memory(data, int(size), &w, &h, &comp) || w <= 0 || h <= 0 ||
      std::uint32_t(w) > max_texture_side || std::uint32_t(h) > max_texture_side) {
    if (error) *error = "not a PNG or JPEG image of a usable size";
    return std::nullopt;
  }
  unsigned char* px = stbi_load_from_memory(data, int(size), &w, &h, &comp, 4);
  if (!px) {
    if (error) *error = stbi_failure_reason();
    return std::nullopt;
  }
  TextureData t;
  t.width = std::uint32_t(w);
  t.height = std::uint32_t(h);
  t.format = PixelFormat::rgba8;
  t.pixels.resize(std::size_t(w) * std::size_t(h) * 4);
  const std::size_t row = std::size_t(w) * 4;
  // stb_image gives the top row first: with h = 3, its row 0 lands in row 2.
  for (int y = 0; y < h; ++y) std::memcpy(t.pixels.data() + std::size_t(h - 1 - y) * row, px + std::size_t(y) * row, row);
  stbi_image_free(px);
  return t;
}

}  // namespace engine
