/*
 * Publishes the play-mode, colour and shape pictures as one listing.
 */
#include "toolkit/atlas/atlas_modes.h"

std::span<const AtlasEntry> a_modes::entries() {
  // Rows follow the header's order: six modes, then the choices. Row 6 + n is therefore
  // choice_cell(n), so shape1 in row 11 is choice 5.
  static constexpr AtlasEntry list[] = {
      DOTS_ATLAS_ENTRY(a_modes, mode1),  DOTS_ATLAS_ENTRY(a_modes, mode2),  DOTS_ATLAS_ENTRY(a_modes, mode3),
      DOTS_ATLAS_ENTRY(a_modes, mode4),  DOTS_ATLAS_ENTRY(a_modes, mode5),  DOTS_ATLAS_ENTRY(a_modes, mode6),
      DOTS_ATLAS_ENTRY(a_modes, color1), DOTS_ATLAS_ENTRY(a_modes, color2), DOTS_ATLAS_ENTRY(a_modes, color3),
      DOTS_ATLAS_ENTRY(a_modes, color4), DOTS_ATLAS_ENTRY(a_modes, color5), DOTS_ATLAS_ENTRY(a_modes, shape1),
      DOTS_ATLAS_ENTRY(a_modes, shape2), DOTS_ATLAS_ENTRY(a_modes, shape3), DOTS_ATLAS_ENTRY(a_modes, shape4),
  };
  return list;
}
