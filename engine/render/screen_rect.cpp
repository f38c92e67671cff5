#include "engine/render/screen_rect.h"

namespace engine {
namespace {

// Pixels the joined rectangle draws beyond the two it replaces, where an overlap is drawn twice:
// negative when joining saves drawing.
std::int64_t join_cost(const ScreenRect& a, const ScreenRect& b) { return a.joined(b).area() - a.area() - b.area(); }

}  // namespace

void merge_rects(std::vector<ScreenRect>& rects, std::size_t most) {
  std::erase_if(rects, [](const ScreenRect& r) { return r.empty(); });
  most = std::max<std::size_t>(most, 1);
  while (rects.size() > 1) {
    std::size_t best_i = 0, best_j = 1;
    std::int64_t best = join_cost(rects[0], rects[1]);
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const std::int64_t cost = join_cost(rects[i], rects[j]);
        if (cost < best) best_i = i, best_j = j, best = cost;
      }
    // Rectangles that touch, or one inside another, cost nothing to join: one draw instead of two.
    if (rects.size() <= most && best > 0) return;
    rects[best_i] = rects[best_i].joined(rects[best_j]);
    rects.erase(rects.begin() + std::ptrdiff_t(best_j));
  }
}

}  // namespace engine
