#include "toolkit/menu_sound.h"

namespace l {

// The game's sounds arrive with the sound layer; until then a press is silent.
void play_button_sound() {}

}  // namespace l
