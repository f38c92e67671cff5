#pragma once
// Which parts of a texture hold anything, so that a quad over it need not be drawn where the
// texture is transparent (see sparse_quad.h). The texture is cut into square cells of the finest
// chain level looked at; for each level of the chain, a cell is filled when that level has a
// texel with any coverage (an RGBA texel's alpha, an A8 texel's value) that a pixel taking its
// colour inside the cell can reach. A pixel that samples only levels for which its cell is empty
// blends to exactly the colour under it. Found as the texture is uploaded, band by band
// (OccupancyScan): levels finer than the first uploaded are never looked at.
#include <cstdint>
#include <vector>

#include "engine/assets/texture_file.h"

namespace engine {

class TexelOccupancy {
 public:
  // The side of a cell, in texels of the first level looked at, unless told otherwise: some 16
  // pixels on the screen, the first level being the one drawn near its size. Smaller cells leave
  // out more of a line drawing's paper, in more pieces (each a set-up for the rasteriser); 8, 16
  // and 32 cost the demo about the same, 16 a little less.
  static constexpr std::uint32_t usual_cell_texels = 16;

  // Known for the texture's pixels of `version` (never 0; a texture's versions start at 1).
  bool known_for(std::uint64_t version) const { return version_ != 0 && version_ == version; }
  PixelFormat format() const { return format_; }
  // Every texel of chain level `level` was looked at.
  bool looked_at(std::uint32_t level) const {
    return level >= first_level_ && level - first_level_ < whole_.size() && whole_[level - first_level_];
  }
  // The first level looked at: its size in texels, and the cells across and up it (the last ones
  // may be cut short). Column 0 is on the left (u = 0), row 0 at the bottom (v = 0).
  std::uint32_t first_level() const { return first_level_; }
  std::uint32_t level_width() const { return level_width_; }
  std::uint32_t level_height() const { return level_height_; }
  std::uint32_t cell_texels() const { return cell_texels_; }
  std::uint32_t columns() const { return columns_; }
  std::uint32_t rows() const { return rows_; }
  // Whether a pixel in the cell that samples chain level `level` (one looked at) may see coverage.
  bool filled(std::uint32_t level, std::uint32_t column, std::uint32_t row) const {
    const std::size_t word = (std::size_t(level - first_level_) * rows_ + row) * words_per_row_ + column / 64;
    return (bits_[word] >> (column % 64)) & 1u;
  }

 private:
  friend class OccupancyScan;

  std::uint64_t version_ = 0;
  PixelFormat format_ = PixelFormat::rgba8;
  std::uint32_t first_level_ = 0;
  std::uint32_t level_width_ = 0, level_height_ = 0;
  std::uint32_t cell_texels_ = usual_cell_texels;
  std::uint32_t columns_ = 0, rows_ = 0, words_per_row_ = 0;
  std::vector<bool> whole_;          // each level from the first: every row looked at
  std::vector<std::uint64_t> bits_;  // each level from the first: its rows of cells, bottom first
};

// Builds a texture's occupancy from the levels of its chain, given in any order, each in bands of
// whole rows (bottom row first).
class OccupancyScan {
 public:
  // A chain whose level 0 is width x height texels of `format`, looked at from `first_level` on,
  // in cells of `cell_texels` (at least 1) texels of that level.
  OccupancyScan(std::uint32_t width, std::uint32_t height, PixelFormat format, std::uint32_t first_level,
                std::uint32_t cell_texels = TexelOccupancy::usual_cell_texels);
  // Rows [y, y + rows) of chain level `level`: level_side(width, level) texels each, back to back;
  // each row once. Rows of a level finer than the first are passed over.
  void add_rows(std::uint32_t level, std::uint32_t y, std::uint32_t rows, const std::uint8_t* pixels);
  // What was found, for the texture's pixels of `version`.
  TexelOccupancy finish(std::uint64_t version);

 private:
  // Marks the cells that the texels with coverage of level-`level` row `y` reach.
  void add_row(std::uint32_t level, std::uint32_t y, const std::uint8_t* row);

  std::uint32_t width_, height_;
  TexelOccupancy grid_;
  std::vector<std::uint32_t> rows_seen_;   // each level from the first: how many of its rows
  std::vector<std::uint64_t> row_cells_;  // the cells one row reaches, across
};

}  // namespace engine
