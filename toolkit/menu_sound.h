#pragma once
// The sound of a menu button or of the backdrop being pressed.
namespace l {

void play_button_sound();

}  // namespace l
