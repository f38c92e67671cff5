/*
 * Lists the one picture kontur, which fills the sheet above the strip.
 */
#include "toolkit/atlas/atlas_s3p1k.h"

std::span<const AtlasEntry> a_s3p1k::entries() {
  static constexpr AtlasEntry list[] = {DOTS_ATLAS_ENTRY(a_s3p1k, kontur)};
  return list;
}
