#pragma once
// Reading a screenshot back, to look at its pixels the way a person would (top row first).
#include <cstdint>
#include <string>
#include <vector>

namespace render_test {

struct Png {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // top row first
  bool ok() const { return width > 0; }
  // Red, green, blue, alpha of the pixel `x` from the left, `y` from the top.
  // Empty when the point lies outside the picture (or there is no picture).
  std::vector<int> at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    const auto* p = &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

Png read_png(const std::string& path);

}  // namespace render_test
