#pragma once
// Four bytes in one 32-bit integer, the first in the lowest byte: how one coloured region or one
// custom colour (identifier, red, green, blue) is kept under a single key.

namespace l {

// Clamps each argument to 0..255 and packs them; the integer is negative when b4 is 128 or more.
int btoi(int b1, int b2, int b3, int b4);

// Byte number `pos` (1 = lowest .. 4 = highest) of `v` as 0..255; any other `pos` gives 0.
int itob(int v, int pos);

}  // namespace l
