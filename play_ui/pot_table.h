#pragma once
// The ten paint pots: where each sits in its strip and the colour it starts with. Even pots go to
// the left strip, odd pots to the right one.
#include <array>

namespace play_ui {

inline constexpr int pot_count = 10;

struct PotPlace {
  float x, y, z;  // z is stored positive and placed as -z
};
struct PotColour {
  int r, g, b;
};

inline constexpr std::array<PotPlace, pot_count> pot_places{{
    {-12, 5.7f, 75}, {12, 5.7f, 75}, {-12, 2.85f, 75}, {12, 2.85f, 75}, {-12, 0, 75},
    {12, 0, 75}, {-12, -2.85f, 75}, {12, -2.85f, 75}, {-12, -5.7f, 75}, {12, -5.7f, 75}}};

inline constexpr std::array<PotColour, pot_count> pot_colours{{
    {255, 216, 0}, {0, 191, 255}, {227, 38, 54}, {173, 255, 47}, {128, 0, 128},
    {255, 165, 0}, {141, 182, 0}, {255, 20, 147}, {21, 96, 189}, {150, 75, 0}}};

inline constexpr bool on_left_strip(int pot) { return pot % 2 == 0; }

}  // namespace play_ui
