/*
 * Lists the 25 page thumbnails by name, each with a pointer to its rectangle. The rows follow the
 * numbers in the names, not the places in the image: p01 comes first but lies in cell (1, 2),
 * while cell (0, 0) belongs to p09.
 */
#include "toolkit/atlas/atlas_pages_c.h"

std::span<const AtlasEntry> a_pages_c::entries() {
  // Static, because the returned span only points at these rows and would dangle if they ended
  // with the call.
  static constexpr AtlasEntry list[] = {
      DOTS_ATLAS_ENTRY(a_pages_c, p01),
      DOTS_ATLAS_ENTRY(a_pages_c, p02),
      DOTS_ATLAS_ENTRY(a_pages_c, p03),
      DOTS_ATLAS_ENTRY(a_pages_c, p04),
      DOTS_ATLAS_ENTRY(a_pages_c, p05),
      DOTS_ATLAS_ENTRY(a_pages_c, p06),
      DOTS_ATLAS_ENTRY(a_pages_c, p07),
      DOTS_ATLAS_ENTRY(a_pages_c, p08),
      DOTS_ATLAS_ENTRY(a_pages_c, p09),
      DOTS_ATLAS_ENTRY(a_pages_c, p10),
      DOTS_ATLAS_ENTRY(a_pages_c, p11),
      DOTS_ATLAS_ENTRY(a_pages_c, p12),
      DOTS_ATLAS_ENTRY(a_pages_c, p13),
      DOTS_ATLAS_ENTRY(a_pages_c, p14),
      DOTS_ATLAS_ENTRY(a_pages_c, p15),
      DOTS_ATLAS_ENTRY(a_pages_c, p16),
      DOTS_ATLAS_ENTRY(a_pages_c, p17),
      DOTS_ATLAS_ENTRY(a_pages_c, p18),
      DOTS_ATLAS_ENTRY(a_pages_c, p19),
      DOTS_ATLAS_ENTRY(a_pages_c, p20),
      DOTS_ATLAS_ENTRY(a_pages_c, p21),
      DOTS_ATLAS_ENTRY(a_pages_c, p22),
      DOTS_ATLAS_ENTRY(a_pages_c, p23),
      DOTS_ATLAS_ENTRY(a_pages_c, p24),
      DOTS_ATLAS_ENTRY(a_pages_c, p25),
  };
  return list;
}
