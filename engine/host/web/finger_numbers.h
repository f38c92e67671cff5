#pragma once
// Touches numbered the way the engine counts fingers: a finger going down gets the lowest number
// that no finger still down holds, so the first finger is 0 however long the page has been touched.
#include <map>

namespace engine::web {

class FingerNumbers {
 public:
  // The number of a finger going down (a new one unless it is already down).
  int press(long finger) {
    if (auto found = numbers_.find(finger); found != numbers_.end()) return found->second;
    int n = 0;
    for (bool taken = true; taken; ) {
      taken = false;
      for (const auto& [id, number] : numbers_)
        if (number == n) { taken = true; ++n; break; }
    }
    numbers_[finger] = n;
    return n;
  }
  // The number of a finger that is down; -1 for one that never went down here.
  int find(long finger) const {
    auto found = numbers_.find(finger);
    return found == numbers_.end() ? -1 : found->second;
  }
  void lift(long finger) { numbers_.erase(finger); }

 private:
  std::map<long, int> numbers_;  // browser touch identifier -> engine number
};

}  // namespace engine::web
