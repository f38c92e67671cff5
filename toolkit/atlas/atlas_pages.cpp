/*
 * Publishes the page sheet's pictures as one listing: twenty dot samples, six mode icons and seven
 * star badges, one for each combination of the digits 1 to 3.
 */
#include "toolkit/atlas/atlas_pages.h"

std::span<const AtlasEntry> a_pages::entries() {
  // The samples run shape by shape within each colour, so colour c and shape s sit at index (c -
  // 1) * 4 + (s - 1): color3shape2 is 9. That is not the cell number on the sheet, whose rows are
  // six wide. Modes start at index 20 and badges at 26.
  static constexpr AtlasEntry list[] = {
      DOTS_ATLAS_ENTRY(a_pages, color1shape1), DOTS_ATLAS_ENTRY(a_pages, color1shape2),
      DOTS_ATLAS_ENTRY(a_pages, color1shape3), DOTS_ATLAS_ENTRY(a_pages, color1shape4),
      DOTS_ATLAS_ENTRY(a_pages, color2shape1), DOTS_ATLAS_ENTRY(a_pages, color2shape2),
      DOTS_ATLAS_ENTRY(a_pages, color2shape3), DOTS_ATLAS_ENTRY(a_pages, color2shape4),
      DOTS_ATLAS_ENTRY(a_pages, color3shape1), DOTS_ATLAS_ENTRY(a_pages, color3shape2),
      DOTS_ATLAS_ENTRY(a_pages, color3shape3), DOTS_ATLAS_ENTRY(a_pages, color3shape4),
      DOTS_ATLAS_ENTRY(a_pages, color4shape1), DOTS_ATLAS_ENTRY(a_pages, color4shape2),
      DOTS_ATLAS_ENTRY(a_pages, color4shape3), DOTS_ATLAS_ENTRY(a_pages, color4shape4),
      DOTS_ATLAS_ENTRY(a_pages, color5shape1), DOTS_ATLAS_ENTRY(a_pages, color5shape2),
      DOTS_ATLAS_ENTRY(a_pages, color5shape3), DOTS_ATLAS_ENTRY(a_pages, color5shape4),
      DOTS_ATLAS_ENTRY(a_pages, mode1),        DOTS_ATLAS_ENTRY(a_pages, mode2),
      DOTS_ATLAS_ENTRY(a_pages, mode3),        DOTS_ATLAS_ENTRY(a_pages, mode4),
      DOTS_ATLAS_ENTRY(a_pages, mode5),        DOTS_ATLAS_ENTRY(a_pages, mode6),
      DOTS_ATLAS_ENTRY(a_pages, star1),        DOTS_ATLAS_ENTRY(a_pages, star2),
      DOTS_ATLAS_ENTRY(a_pages, star3),        DOTS_ATLAS_ENTRY(a_pages, star12),
      DOTS_ATLAS_ENTRY(a_pages, star13),       DOTS_ATLAS_ENTRY(a_pages, star23),
      DOTS_ATLAS_ENTRY(a_pages, star123),
  };
  return list;
}
