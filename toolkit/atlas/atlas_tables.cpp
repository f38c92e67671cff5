#include "toolkit/atlas/atlas_tables.h"

#include <cstring>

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

std::span<const AtlasTable> all_atlas_tables() {
  static const AtlasTable tables[] = {
      {"a_buttons", a_buttons::entries()}, {"a_menu", a_menu::entries()},       {"a_modes", a_modes::entries()},
      {"a_pages", a_pages::entries()},     {"a_settings", a_settings::entries()}, {"a_math", a_math::entries()},
      {"a_pages_c", a_pages_c::entries()}, {"a_rate", a_rate::entries()},       {"a_digit", a_digit::entries()},
      {"a_s1p4k", a_s1p4k::entries()},     {"a_s2p4k", a_s2p4k::entries()},     {"a_s3p1k", a_s3p1k::entries()},
      {"a_s0", a_s0::entries()},
  };
  return tables;
}

const AtlasTable* find_atlas_table(const char* name) {
  for (const AtlasTable& t : all_atlas_tables())
    if (std::strcmp(t.name, name) == 0) return &t;
  return nullptr;
}
