#pragma once
// A list of integers drawn from at random without putting back; the owner refills it.
#include <initializer_list>
#include <vector>

namespace shared_state {

// Draws one element of `bag`, first refilling it with `full` when it holds fewer than `min`.
int draw_from_bag(std::vector<int>& bag, int min, std::initializer_list<int> full);

}  // namespace shared_state
