/*
 * Takes one random element out of the caller's bag.
 */
#include "shared_state/shuffle_bag.h"

#include "engine/core/random.h"

namespace shared_state {

int draw_from_bag(std::vector<int>& bag, int min, std::initializer_list<int> full) {
  // Refilling replaces what is left: {4, 7} with min 3 loses both values.
  if (int(bag.size()) < min || bag.empty()) bag.assign(full);
  const int i = engine::random().range(0, int(bag.size()));
  const int v = bag[std::size_t(i)];
  bag.erase(bag.begin() + i);
  return v;
}

}  // namespace shared_state
