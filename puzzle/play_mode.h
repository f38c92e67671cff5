#pragma once
// The play modes and difficulties as the page uses them.
namespace puzzle {

enum PlayMode : int {
  numbers = 1,         // 1, 2, 3, ...
  letters = 2,         // the interface language's alphabet
  colouring_only = 3,  // no dots at all
  backwards = 4,       // the last dot reads 1
  from_offset = 5,     // counting on from a random number
  arithmetic = 6,      // a sum on each dot, its answer picked among four answer dots
};

// Every dot at difficulty 0, every second (1, 3, 5, ...) at 1, every third (1, 4, 7, ...) at 2; any
// other difficulty counts as 0.
inline int thinning(int difficulty) { return difficulty == 1 ? 2 : difficulty == 2 ? 3 : 1; }
inline bool shown_at_difficulty(int number, int difficulty) { return (number - 1) % thinning(difficulty) == 0; }

}  // namespace puzzle
