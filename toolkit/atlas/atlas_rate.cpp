/*
 * Lists the rate image's pictures in the order icon_free, rate, rate2.
 */
#include "toolkit/atlas/atlas_rate.h"

std::span<const AtlasEntry> a_rate::entries() {
  static constexpr AtlasEntry list[] = {
      DOTS_ATLAS_ENTRY(a_rate, icon_free),
      DOTS_ATLAS_ENTRY(a_rate, rate),
      DOTS_ATLAS_ENTRY(a_rate, rate2),
  };
  return list;
}
