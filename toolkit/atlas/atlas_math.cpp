/*
 * Publishes the arithmetic icons as a name and rectangle listing, in the header's order.
 */
#include "toolkit/atlas/atlas_math.h"

std::span<const AtlasEntry> a_math::entries() {
  // An off picture is not always followed by its on twin: minus20off is fifth and minus20on ninth,
  // so look partners up by name, not position.
  static constexpr AtlasEntry list[] = {
      DOTS_ATLAS_ENTRY(a_math, division_off),       DOTS_ATLAS_ENTRY(a_math, division_on),
      DOTS_ATLAS_ENTRY(a_math, minus10off),         DOTS_ATLAS_ENTRY(a_math, minus10on),
      DOTS_ATLAS_ENTRY(a_math, minus20off),         DOTS_ATLAS_ENTRY(a_math, multiplication_off),
      DOTS_ATLAS_ENTRY(a_math, multiplication_on),  DOTS_ATLAS_ENTRY(a_math, plus10off),
      DOTS_ATLAS_ENTRY(a_math, minus20on),          DOTS_ATLAS_ENTRY(a_math, plus10on),
      DOTS_ATLAS_ENTRY(a_math, plus99off),          DOTS_ATLAS_ENTRY(a_math, plus99on),
      DOTS_ATLAS_ENTRY(a_math, minus99off),         DOTS_ATLAS_ENTRY(a_math, plus20off),
      DOTS_ATLAS_ENTRY(a_math, minus99on),          DOTS_ATLAS_ENTRY(a_math, plus20on),
  };
  return list;
}
