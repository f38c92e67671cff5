/*
 * Gathers the listings of the 15 atlas classes into one table and looks a class up in it by name.
 * Both functions work on the same static array, so a table pointer stays valid after the call that
 * found it.
 */
#include "toolkit/atlas/atlas_tables.h"

#include <cstring>

#include "toolkit/atlas/atlas_ad.h"
#include "toolkit/atlas/atlas_buttons.h"
#include "toolkit/atlas/atlas_digit.h"
#include "toolkit/atlas/atlas_math.h"
#include "toolkit/atlas/atlas_menu.h"
#include "toolkit/atlas/atlas_modes.h"
#include "toolkit/atlas/atlas_pages.h"
#include "toolkit/atlas/atlas_pages_c.h"
#include "toolkit/atlas/atlas_rate.h"
#include "toolkit/atlas/atlas_s0.h"
#include "toolkit/atlas/atlas_s1p4k.h"
#include "toolkit/atlas/atlas_s2p4k.h"
#include "toolkit/atlas/atlas_s3p1k.h"
#include "toolkit/atlas/atlas_settings.h"

// The listing row of an atlas class, under the class's own name.
#define DOTS_ATLAS_TABLE(cls) AtlasTable{#cls, cls::entries()}

// The array is filled on the first call, since entries() is an ordinary run-time call, and later
// calls reuse it.
std::span<const AtlasTable> all_atlas_tables() {
  static const AtlasTable tables[] = {
      DOTS_ATLAS_TABLE(a_buttons),  DOTS_ATLAS_TABLE(a_menu),     DOTS_ATLAS_TABLE(a_modes),
      DOTS_ATLAS_TABLE(a_pages),    DOTS_ATLAS_TABLE(a_settings), DOTS_ATLAS_TABLE(a_math),
      DOTS_ATLAS_TABLE(a_pages_c),  DOTS_ATLAS_TABLE(a_rate),     DOTS_ATLAS_TABLE(a_digit),
      DOTS_ATLAS_TABLE(a_s1p4k),    DOTS_ATLAS_TABLE(a_s2p4k),    DOTS_ATLAS_TABLE(a_s3p1k),
      DOTS_ATLAS_TABLE(a_s0),       DOTS_ATLAS_TABLE(a_ad_big),   DOTS_ATLAS_TABLE(a_ad_small),
  };
  return tables;
}

// The match is exact and case-sensitive: "a_menu" is found, "menu" gives null. `name` itself must
// not be null, as strcmp reads it.
const AtlasTable* find_atlas_table(const char* name) {
  for (const AtlasTable& t : all_atlas_tables())
    if (std::strcmp(t.name, name) == 0) return &t;
  return nullptr;
}
