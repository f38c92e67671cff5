#include "engine/render/sequence_diff.h"

#include <algorithm>

namespace engine {

bool common_subsequence(std::span<const std::uint64_t> a, std::span<const std::uint64_t> b, std::size_t most_edits,
                        std::vector<bool>& a_kept, std::vector<bool>& b_kept) {
  a_kept.assign(a.size(), false);
  b_kept.assign(b.size(), false);
  // The same beginning and end are kept as they are; the search runs on what lies between.
  std::size_t head = 0;
  while (head < a.size() && head < b.size() && a[head] == b[head]) a_kept[head] = b_kept[head] = true, ++head;
  std::size_t tail = 0;
  while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
    a_kept[a.size() - 1 - tail] = b_kept[b.size() - 1 - tail] = true;
    ++tail;
  }
  const auto n = std::ptrdiff_t(a.size() - head - tail), m = std::ptrdiff_t(b.size() - head - tail);
  if (n == 0 || m == 0) return std::size_t(n + m) <= most_edits;
  const auto* x_seq = a.data() + head;
  const auto* y_seq = b.data() + head;

  // furthest[k]: the furthest x reached on diagonal k = x - y; one copy kept per number of edits.
  const std::ptrdiff_t limit = std::min<std::ptrdiff_t>(n + m, std::ptrdiff_t(most_edits));
  const std::ptrdiff_t offset = limit + 1;
  std::vector<std::ptrdiff_t> furthest(std::size_t(2 * limit + 3), 0);
  std::vector<std::vector<std::ptrdiff_t>> trace;
  auto down = [&](const std::vector<std::ptrdiff_t>& v, std::ptrdiff_t k, std::ptrdiff_t d) {
    return k == -d || (k != d && v[std::size_t(k - 1 + offset)] < v[std::size_t(k + 1 + offset)]);
  };
  for (std::ptrdiff_t d = 0; d <= limit; ++d) {
    trace.push_back(furthest);
    for (std::ptrdiff_t k = -d; k <= d; k += 2) {
      std::ptrdiff_t x = down(furthest, k, d) ? furthest[std::size_t(k + 1 + offset)] : furthest[std::size_t(k - 1 + offset)] + 1;
      std::ptrdiff_t y = x - k;
      while (x < n && y < m && x_seq[x] == y_seq[y]) ++x, ++y;
      furthest[std::size_t(k + offset)] = x;
      if (x < n || y < m) continue;
      // Reached the end: walk back through the edits, marking the runs of equal elements.
      for (std::ptrdiff_t e = d; e >= 0; --e) {
        const std::vector<std::ptrdiff_t>& before = trace[std::size_t(e)];
        const std::ptrdiff_t kk = x - y;
        std::ptrdiff_t px = 0, py = 0;
        if (e > 0) {
          const std::ptrdiff_t pk = down(before, kk, e) ? kk + 1 : kk - 1;
          px = before[std::size_t(pk + offset)];
          py = px - pk;
        }
        while (x > px && y > py) {
          --x, --y;
          a_kept[head + std::size_t(x)] = b_kept[head + std::size_t(y)] = true;
        }
        x = px, y = py;
      }
      return true;
    }
  }
  return false;
}

}  // namespace engine
