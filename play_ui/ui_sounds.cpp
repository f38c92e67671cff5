#include "play_ui/ui_sounds.h"

namespace play_ui {

// Silent until the audio layer is wired in: l::play(app::snd_banka, pot_volume) and
// l::play(app::snd_button, button_volume).
void play_pot_sound() {}
void play_button_sound() {}

}  // namespace play_ui
