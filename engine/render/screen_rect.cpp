#include "engine/render/screen_rect.h"

namespace engine {
namespace {

// Area the joined rectangle covers beyond the two it replaces (overlaps counted once).
std::int64_t join_cost(const ScreenRect& a, const ScreenRect& b) { return a.joined(b).area() - a.area() - b.area(); }

}  // namespace

void merge_rects(std::vector<ScreenRect>& rects, std::size_t most) {
  std::erase_if(rects, [](const ScreenRect& r) { return r.empty(); });
  most = std::max<std::size_t>(most, 1);
  for (;;) {
    std::size_t best_i = 0, best_j = 0;
    bool found = false, overlap = false;
    std::int64_t best = 0;
    for (std::size_t i = 0; i < rects.size() && !overlap; ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        if (rects[i].meets(rects[j])) {
          best_i = i, best_j = j, found = overlap = true;
          break;
        }
        const std::int64_t cost = join_cost(rects[i], rects[j]);
        if (!found || cost < best) best_i = i, best_j = j, best = cost, found = true;
      }
    // Rectangles that touch or nearly do cost nothing to join: one draw instead of two.
    if (!found || (!overlap && rects.size() <= most && best > 0)) return;
    rects[best_i] = rects[best_i].joined(rects[best_j]);
    rects.erase(rects.begin() + std::ptrdiff_t(best_j));
  }
}

}  // namespace engine
