#include "engine/render/mip_levels.h"

#include <algorithm>

namespace engine {

TextureData half_size(const TextureData& src) {
  TextureData dst;
  dst.format = src.format;
  dst.width = std::max(1u, src.width / 2);
  dst.height = std::max(1u, src.height / 2);
  const std::size_t bpp = bytes_per_pixel(src.format);
  dst.pixels.resize(std::size_t(dst.width) * dst.height * bpp);
  if (src.pixels.size() != std::size_t(src.width) * src.height * bpp) return dst;
  for (std::uint32_t y = 0; y < dst.height; ++y) {
    const std::uint32_t y0 = std::min(2 * y, src.height - 1), y1 = std::min(2 * y + 1, src.height - 1);
    for (std::uint32_t x = 0; x < dst.width; ++x) {
      const std::uint32_t x0 = std::min(2 * x, src.width - 1), x1 = std::min(2 * x + 1, src.width - 1);
      const std::uint8_t* a = &src.pixels[(std::size_t(y0) * src.width + x0) * bpp];
      const std::uint8_t* b = &src.pixels[(std::size_t(y0) * src.width + x1) * bpp];
      const std::uint8_t* c = &src.pixels[(std::size_t(y1) * src.width + x0) * bpp];
      const std::uint8_t* d = &src.pixels[(std::size_t(y1) * src.width + x1) * bpp];
      std::uint8_t* out = &dst.pixels[(std::size_t(y) * dst.width + x) * bpp];
      for (std::size_t k = 0; k < bpp; ++k) out[k] = std::uint8_t((a[k] + b[k] + c[k] + d[k] + 2) / 4);
    }
  }
  return dst;
}

}  // namespace engine
