#pragma once
// The editions the cross-promotion offers, by their edition numbers: the colour-by-number family
// numbers 0 to 9, this dot-to-dot family 10 to 19, the memory-game family 20 to 29. The running
// edition is never offered.
#include <vector>

namespace ads {

inline constexpr int kPaintFamilyNumber = 1;
inline constexpr int kDotsFamilyNumber = 2;
inline constexpr int kPairsFamilyNumber = 3;
inline constexpr int kFamilySpan = 10;  // edition numbers per family

int family_of(int edition);          // 1, 2 or 3
int index_in_family(int edition);    // the edition number less its family's first number

// Appends the colour-by-number family's editions to `list`, leaving out `running`.
void add_paint(std::vector<int>& list, int running);
// Appends this family's other editions to `list`, leaving out `running`.
void add_dots(std::vector<int>& list, int running);
// Both families in the order of the bag: colour-by-number first, then dot-to-dot.
void add_all(std::vector<int>& list, int running);
// The editions the cross-promotion menu shows for `family`, the running edition left out.
std::vector<int> family_list(int family, int running);

// Draws an edition from the game's bag of editions to advertise, refilling it first when it holds
// fewer than `min`; two draws with `min` 2 then 1 always give two different editions.
int draw_edition(int min, int running);

// Takes the first number of `list` off it, or gives -1 when the list has run out (a family can have
// fewer editions left than the menu has places for).
int take_first(std::vector<int>& list);

}  // namespace ads
