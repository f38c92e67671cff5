#pragma once
// This game's additions to the toolkit `l`: the page's last dot at the current difficulty, the
// picture of the lines behind the dots, and whether the dots are done. `lib::addObj` and the other
// builders of `l` are reachable through `lib` as well.
#include "toolkit/atlas/atlas_rect.h"
#include "toolkit/builders/builders.h"

namespace lib {

using namespace l;

// The number of the last dot shown on the page at the current difficulty: every dot at difficulty
// 0 (and at any difficulty other than 1 or 2), the last odd one at 1, the last of 1, 4, 7, ... at
// 2; -1 while no page is loaded.
int last_dot();
// The joined dots of the current page reach the last dot. A stored counter beyond it (a page
// that has fewer dots than when it was played) counts as complete too.
bool dots_complete();
// Colouring is open: the dots are complete, or the play mode has no dots.
bool painting_open();

// The cell of the line pictures for `num` joined dots: p1..p16 of the first sheet, p17..p32 of
// the second, the outline for 33, the empty cell for anything else.
const AtlasRect& dots_level_uv(int num);
// Shows on "bg-level" the picture of the lines after `texture` joined dots (the finished outline
// from the last dot on), or the empty picture when `def` is set.
void level_bg(int texture, bool def);

}  // namespace lib
