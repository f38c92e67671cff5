/*
 * Lists the frames p1 to p16 in the order of their numbers, so index i holds the picture for i + 1
 * joined dots: index 4 is p5, the first frame of the second row.
 */
#include "toolkit/atlas/atlas_s1p4k.h"

std::span<const AtlasEntry> a_s1p4k::entries() {
  static constexpr AtlasEntry list[] = {
      DOTS_ATLAS_ENTRY(a_s1p4k, p1),
      DOTS_ATLAS_ENTRY(a_s1p4k, p2),
      DOTS_ATLAS_ENTRY(a_s1p4k, p3),
      DOTS_ATLAS_ENTRY(a_s1p4k, p4),
      DOTS_ATLAS_ENTRY(a_s1p4k, p5),
      DOTS_ATLAS_ENTRY(a_s1p4k, p6),
      DOTS_ATLAS_ENTRY(a_s1p4k, p7),
      DOTS_ATLAS_ENTRY(a_s1p4k, p8),
      DOTS_ATLAS_ENTRY(a_s1p4k, p9),
      DOTS_ATLAS_ENTRY(a_s1p4k, p10),
      DOTS_ATLAS_ENTRY(a_s1p4k, p11),
      DOTS_ATLAS_ENTRY(a_s1p4k, p12),
      DOTS_ATLAS_ENTRY(a_s1p4k, p13),
      DOTS_ATLAS_ENTRY(a_s1p4k, p14),
      DOTS_ATLAS_ENTRY(a_s1p4k, p15),
      DOTS_ATLAS_ENTRY(a_s1p4k, p16),
  };
  return list;
}
