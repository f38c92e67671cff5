#pragma once
// Rows of RGBA pixels held as runs of one colour: a kept picture is flat colours with soft edges,
// so its rows take a small part of their size while the picture is still being drawn and the
// finest levels of its textures are on the GPU. A row whose runs would take more than its pixels
// is held as it is.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::gles {

class PixelRuns {
 public:
  explicit PixelRuns(int width) : width_(width > 0 ? width : 0) {}
  int width() const { return width_; }
  std::size_t rows() const { return row_starts_.size(); }
  std::size_t bytes() const { return words_.size() * sizeof(words_[0]); }

  // Adds a row of width() RGBA pixels after the others.
  void add_row(const std::uint8_t* rgba);
  // Unpacks row `index` (counted in the order they were added) into `rgba`.
  void row(std::size_t index, std::uint8_t* rgba) const;

 private:
  int width_;
  std::vector<std::size_t> row_starts_;  // where each row's words start
  // Each row: its run count, then a count and a colour a run; a count of 0 is a row held as it is,
  // its pixels following.
  std::vector<std::uint32_t> words_;
};

}  // namespace engine::gles
