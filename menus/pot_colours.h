#pragma once
// What the colour picker and its undo do to the pots: the selected pot's colour for this page, the
// brush colour, and the pots that show them. Nothing is stored for a pot that is not there (no pot
// chosen since the pots were last built).
#include "engine/math/vec.h"

class ColorPot;

namespace menus {

// The pot "color" + number on the play screen, or null.
ColorPot* find_pot(int number);
// Whether gl::color_selected names a pot.
bool pot_selected();
// Stores `colour` as the selected pot's colour on this page, makes it the brush colour and lets
// the pot appear again in it. False (nothing changed) when no pot is selected.
bool choose_custom_colour(const engine::Color& colour);
// Takes away the page's own colours: the pots whose colour changed appear again, and the brush
// takes the selected pot's colour.
void undo_custom_colours();

}  // namespace menus
