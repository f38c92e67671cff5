/*
 * Joins the shared picture names to each sheet's rectangles by index.
 */
#include "toolkit/atlas/atlas_ad.h"

namespace {

template <std::size_t N>
std::array<AtlasEntry, N> listing(const std::array<AtlasRect, N>& rects) {
  std::array<AtlasEntry, N> rows{};
  for (std::size_t i = 0; i < N; ++i) rows[i] = {ad_sheet::pictures[i].name, &rects[i]};
  return rows;
}

}  // namespace

std::span<const AtlasEntry> a_ad_big::entries() {
  // The span only views these rows, so they must be static to outlive the call.
  static const auto rows = listing(rects);
  return rows;
}

std::span<const AtlasEntry> a_ad_small::entries() {
  static const auto rows = listing(rects);
  return rows;
}
