#pragma once
// GL's pixels (bottom row first) as a PNG the right way up: screenshots and kept pictures.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::gles {

// The PNG file's bytes; empty when the pixels do not fill a picture of that size.
std::vector<std::uint8_t> png_bytes(int width, int height, const std::vector<std::uint8_t>& rgba_bottom_up);

// A picture gathered in the PNG's own layout, the top row first and each row behind a byte that
// names its filter, so that encoding it filters the rows where they are: a print-size picture is
// held once, not once more filtered beside its pixels.
class PngRows {
 public:
  PngRows(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // The RGBA pixels of row `y`, counted from the top.
  std::uint8_t* row(int y) { return rows_.data() + std::size_t(y) * stride() + 1; }
  // The PNG file's bytes (empty when it cannot be made); the rows are filtered on the way, so the
  // picture is encoded once.
  std::vector<std::uint8_t> encode();

 private:
  std::size_t stride() const { return std::size_t(width_) * 4 + 1; }
  int width_, height_;
  std::vector<std::uint8_t> rows_;
};

// False (and a log line) when the file cannot be written.
bool write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba_bottom_up);

}  // namespace engine::gles
