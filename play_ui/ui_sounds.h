#pragma once
// The sounds of the play screen's controls: a paint pot taken (volume 1) and a controller menu
// button (volume 0.95). They are played through the sound cache (app::snd_banka, app::snd_button)
// with l::play, which the audio layer brings; until it is wired in they are silent.
namespace play_ui {

inline constexpr float pot_volume = 1.0f;
inline constexpr float button_volume = 0.95f;

void play_pot_sound();
void play_button_sound();

}  // namespace play_ui
