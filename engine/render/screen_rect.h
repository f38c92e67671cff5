#pragma once
// A rectangle of whole pixels on the screen, in the back end's convention: x from the left, y from
// the bottom, x0 and y0 inside, x1 and y1 just outside.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

struct ScreenRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  static ScreenRect screen(int width, int height) { return {0, 0, width, height}; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  std::int64_t area() const { return empty() ? 0 : std::int64_t(x1 - x0) * (y1 - y0); }
  bool meets(const ScreenRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  ScreenRect joined(const ScreenRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  bool operator==(const ScreenRect&) const = default;
};

// Joins rectangles until there are at most `most` of them and joining any two more would draw more
// pixels, each time joining the pair whose joined rectangle adds the least area (where two overlap,
// their overlap counts twice: each rectangle is redrawn whole, so the overlap is drawn twice, the
// same both times). Empty ones are dropped.
void merge_rects(std::vector<ScreenRect>& rects, std::size_t most);

}  // namespace engine
