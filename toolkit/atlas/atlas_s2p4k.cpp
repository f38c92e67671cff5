/*
 * Lists the frames p17 to p32 in the order of their numbers, so index i holds the picture for i +
 * 17 joined dots: index 15 is p32, the last frame of the bottom row.
 */
#include "toolkit/atlas/atlas_s2p4k.h"

std::span<const AtlasEntry> a_s2p4k::entries() {
  static constexpr AtlasEntry list[] = {
      DOTS_ATLAS_ENTRY(a_s2p4k, p17),
      DOTS_ATLAS_ENTRY(a_s2p4k, p18),
      DOTS_ATLAS_ENTRY(a_s2p4k, p19),
      DOTS_ATLAS_ENTRY(a_s2p4k, p20),
      DOTS_ATLAS_ENTRY(a_s2p4k, p21),
      DOTS_ATLAS_ENTRY(a_s2p4k, p22),
      DOTS_ATLAS_ENTRY(a_s2p4k, p23),
      DOTS_ATLAS_ENTRY(a_s2p4k, p24),
      DOTS_ATLAS_ENTRY(a_s2p4k, p25),
      DOTS_ATLAS_ENTRY(a_s2p4k, p26),
      DOTS_ATLAS_ENTRY(a_s2p4k, p27),
      DOTS_ATLAS_ENTRY(a_s2p4k, p28),
      DOTS_ATLAS_ENTRY(a_s2p4k, p29),
      DOTS_ATLAS_ENTRY(a_s2p4k, p30),
      DOTS_ATLAS_ENTRY(a_s2p4k, p31),
      DOTS_ATLAS_ENTRY(a_s2p4k, p32),
  };
  return list;
}
