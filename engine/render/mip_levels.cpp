/*
 * Builds a mip chain by halving a picture until it is 1 x 1. Each level is averaged from the one
 * just before it, not from level 0, so rounding carries down the chain.
 */
#include "engine/render/mip_levels.h"

#include <algorithm>

namespace engine {

namespace {

// One row of the next level from two rows of this one; `bpp` is known at compile time so the
// inner loop is a plain sum the compiler can vectorise.
template <std::size_t bpp>
void average_rows(const std::uint8_t* top, const std::uint8_t* bottom, std::uint32_t src_width, std::uint8_t* out,
                  std::uint32_t dst_width) {
  for (std::uint32_t x = 0; x < dst_width; ++x) {
    // The clamp matters for a source one texel wide, where both columns are column 0. At width 5
    // the output has 2 texels, made from columns 0 to 3; column 4 is not read.
    const std::uint32_t x0 = 2 * x, x1 = std::min(2 * x + 1, src_width - 1);
    const std::uint8_t *a = top + x0 * bpp, *b = top + x1 * bpp, *c = bottom + x0 * bpp, *d = bottom + x1 * bpp;
    // The sum is done in int, so four bytes cannot overflow, and the +2 rounds to nearest: 0, 0,
    // 1, 1 gives (2 + 2) >> 2 = 1.
    for (std::size_t k = 0; k < bpp; ++k) out[x * bpp + k] = std::uint8_t((a[k] + b[k] + c[k] + d[k] + 2) >> 2);
  }
}

}  // namespace

TextureData half_size(const TextureData& src) {
  TextureData dst;
  dst.format = src.format;
  dst.width = std::max(1u, src.width / 2);
  dst.height = std::max(1u, src.height / 2);
  const std::size_t bpp = bytes_per_pixel(src.format);
  dst.pixels.resize(std::size_t(dst.width) * dst.height * bpp);
  // Pixel data that does not fit the stated size is not read; the result has the right size and
  // zeroed pixels.
  if (src.pixels.size() != std::size_t(src.width) * src.height * bpp) return dst;
  const std::size_t src_row = std::size_t(src.width) * bpp, dst_row = std::size_t(dst.width) * bpp;
  for (std::uint32_t y = 0; y < dst.height; ++y) {
    const std::uint32_t y0 = std::min(2 * y, src.height - 1), y1 = std::min(2 * y + 1, src.height - 1);
    const std::uint8_t* top = src.pixels.data() + y0 * src_row;
    const std::uint8_t* bottom = src.pixels.data() + y1 * src_row;
    std::uint8_t* out = dst.pixels.data() + y * dst_row;
    if (bpp == 4) average_rows<4>(top, bottom, src.width, out, dst.width);
    else average_rows<1>(top, bottom, src.width, out, dst.width);
  }
  return dst;
}

std::vector<TextureData> mip_chain(TextureData level0) {
  std::vector<TextureData> levels;
  // Every further level comes from the last one stored: 5 x 2 gives 2 x 1, then 1 x 1.
  levels.push_back(std::move(level0));
  while (levels.back().width > 1 || levels.back().height > 1) levels.push_back(half_size(levels.back()));
  return levels;
}

}  // namespace engine
