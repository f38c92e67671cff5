#include "engine/render/texel_occupancy.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "texels are read eight bytes at a time");

// How far past a texel, in texels of its level, a pixel may take its colour and still see it.
// Bilinear filtering reaches half a texel past each side; a pixel of a multisampled picture that
// straddles a cell's edge takes its colour at its centre, up to half a pixel (0.71 texel of the
// level the sampler picks) past the edge; the rest of the second texel covers rounding.
constexpr std::int64_t reach_texels = 2;

// The bytes of an eight-byte word that hold coverage: every byte of A8 texels, the alpha of RGBA8.
constexpr std::uint64_t coverage_bytes(PixelFormat format) {
  return format == PixelFormat::a8 ? ~std::uint64_t(0) : 0xff000000ff000000ull;
}

// The first texel at or after `i` of a row of `n` with any coverage; `n` when there is none.
std::uint32_t next_covered(const std::uint8_t* row, std::uint32_t i, std::uint32_t n, PixelFormat format) {
  const std::uint32_t bpp = bytes_per_pixel(format), per_word = 8 / bpp;
  const std::uint64_t mask = coverage_bytes(format);
  for (; i + per_word <= n; i += per_word) {
    std::uint64_t word;
    std::memcpy(&word, row + std::size_t(i) * bpp, sizeof word);
    if (word & mask) break;
  }
  for (; i < n; ++i)
    if (row[std::size_t(i) * bpp + bpp - 1]) return i;
  return n;
}

// The range [first, last] of cells of `cell` texels (of a level `to` texels long) that the
// texels [lo, hi) of a level `from` texels long cover, the same stretch of the picture.
struct CellRange {
  std::int64_t first, last;
};
CellRange cells_of(std::int64_t lo, std::int64_t hi, std::int64_t from, std::int64_t to, std::int64_t cell,
                   std::int64_t cells) {
  lo = std::clamp<std::int64_t>(lo, 0, from);
  hi = std::clamp<std::int64_t>(hi, 0, from);
  const std::int64_t lo_to = lo * to / from, hi_to = (hi * to + from - 1) / from;
  return {std::min(cells - 1, lo_to / cell), std::min(cells - 1, std::max<std::int64_t>(hi_to - 1, 0) / cell)};
}

}  // namespace

OccupancyScan::OccupancyScan(std::uint32_t width, std::uint32_t height, PixelFormat format, std::uint32_t first_level,
                             std::uint32_t cell_texels)
    : width_(width), height_(height) {
  TexelOccupancy& g = grid_;
  g.cell_texels_ = std::max(1u, cell_texels);
  g.format_ = format;
  g.first_level_ = first_level;
  g.level_width_ = level_side(width, first_level);
  g.level_height_ = level_side(height, first_level);
  g.columns_ = (g.level_width_ + g.cell_texels_ - 1) / g.cell_texels_;
  g.rows_ = (g.level_height_ + g.cell_texels_ - 1) / g.cell_texels_;
  g.words_per_row_ = (g.columns_ + 63) / 64;
  const std::uint32_t levels = full_chain_levels(width, height) - std::min(first_level, full_chain_levels(width, height));
  g.bits_.assign(std::size_t(levels) * g.rows_ * g.words_per_row_, 0);
  rows_seen_.assign(levels, 0);
  row_cells_.resize(g.words_per_row_);
}

void OccupancyScan::add_rows(std::uint32_t level, std::uint32_t y, std::uint32_t rows, const std::uint8_t* pixels) {
  if (level < grid_.first_level_ || level - grid_.first_level_ >= rows_seen_.size()) return;
  rows = std::min(rows, level_side(height_, level) - std::min(y, level_side(height_, level)));
  const std::size_t row_bytes = std::size_t(level_side(width_, level)) * bytes_per_pixel(grid_.format_);
  for (std::uint32_t r = 0; r < rows; ++r) add_row(level, y + r, pixels + r * row_bytes);
  rows_seen_[level - grid_.first_level_] += rows;
}

void OccupancyScan::add_row(std::uint32_t level, std::uint32_t y, const std::uint8_t* row) {
  TexelOccupancy& g = grid_;
  const std::int64_t cell = g.cell_texels_;
  const std::uint32_t n = level_side(width_, level);
  std::fill(row_cells_.begin(), row_cells_.end(), 0);
  bool any = false;
  for (std::uint32_t i = next_covered(row, 0, n, g.format_); i < n; i = next_covered(row, i, n, g.format_)) {
    const CellRange across = cells_of(std::int64_t(i) - reach_texels, std::int64_t(i) + 1 + reach_texels, n,
                                      g.level_width_, cell, g.columns_);
    for (std::int64_t c = across.first; c <= across.last; ++c) row_cells_[std::size_t(c / 64)] |= 1ull << (c % 64);
    any = true;
    if (across.last + 1 >= std::int64_t(g.columns_)) break;
    // The texels before this one reach no cell past the last one marked.
    const std::int64_t marked_end = (across.last + 1) * cell;
    i = std::uint32_t(std::max<std::int64_t>(std::int64_t(i) + 1, marked_end * n / g.level_width_ - reach_texels));
  }
  if (!any) return;
  const CellRange up = cells_of(std::int64_t(y) - reach_texels, std::int64_t(y) + 1 + reach_texels,
                                level_side(height_, level), g.level_height_, cell, g.rows_);
  std::uint64_t* level_bits = g.bits_.data() + std::size_t(level - g.first_level_) * g.rows_ * g.words_per_row_;
  for (std::int64_t r = up.first; r <= up.last; ++r)
    for (std::uint32_t w = 0; w < g.words_per_row_; ++w) level_bits[std::size_t(r) * g.words_per_row_ + w] |= row_cells_[w];
}

TexelOccupancy OccupancyScan::finish(std::uint64_t version) {
  grid_.version_ = version;
  grid_.whole_.resize(rows_seen_.size());
  for (std::uint32_t l = 0; l < rows_seen_.size(); ++l)
    grid_.whole_[l] = rows_seen_[l] == level_side(height_, grid_.first_level_ + l);
  return std::move(grid_);
}

}  // namespace engine
