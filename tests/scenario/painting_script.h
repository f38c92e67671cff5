#pragma once
// Script lines that paint page 1 as a player would: join its dots, choose pots, tap regions; and
// where its regions lie on the screen and in the world.
#include <map>
#include <string>

#include "engine/math/vec.h"
#include "tests/support/json.h"

namespace painting_script {

inline constexpr int page = 1;  // 12 dots, regions 1 to 4
inline constexpr int page_regions = 4;

// A point inside region `number` in world coordinates, as the landscape play screen places page 1.
engine::Vec3 region_world_point(int number);

std::string tap_region(int number);
std::string tap_pot(int pot);
// From the start: every dot joined, the celebration over, the pots out.
std::string join_all_dots();

// The stored colours of the regions of mode `mode`'s list: region number -> packed colour.
std::map<int, int> stored_regions(const testing_support::Json& prefs, int mode);

}  // namespace painting_script
