/*
 * Lists the single picture p0, a rectangle of one texel.
 */
#include "toolkit/atlas/atlas_s0.h"

std::span<const AtlasEntry> a_s0::entries() {
  static constexpr AtlasEntry list[] = {DOTS_ATLAS_ENTRY(a_s0, p0)};
  return list;
}
