#pragma once
// The settings buttons' pictures that stored values choose between. Each names the rectangle of the
// settings atlas with the same name (a_settings::sound_off, ...); the toolkit turns it into the
// rectangle.

enum class SettingsIcon {
  sound_off, sound_l1, sound_l2, sound_l3,
  music_off, music_l1, music_l2, music_l3,
  difficulty_l1, difficulty_l2, difficulty_l3,
  hint_on, hint_off,
};
