#pragma once
// GL's pixels (bottom row first) as a PNG the right way up: screenshots and kept pictures.
#include <cstdint>
#include <functional>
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

// The PNG file of a picture whose rows are made one at a time, top first: `row(y, rgba)` fills row
// y. Its bytes are PngRows' for the same pixels, but only two rows and the deflate window are held.
std::vector<std::uint8_t> png_of_rows(int width, int height, const std::function<void(int, std::uint8_t*)>& row);

// False (and a log line) when the file cannot be written.
bool write_png(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba_bottom_up);

}  // namespace engine::gles
