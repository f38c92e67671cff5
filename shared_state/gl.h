#pragma once
// This game's page-play state, beside the shared state of glg.
#include <cstdint>
#include <vector>

#include "shared_state/glg.h"

struct gl : glg {
  static int total_dots;
  static std::uint64_t last_dot_selected;  // object identity; 0 means none
  static int error_count;
  static int colored_pages_number;
  static bool dots_effect_start;
  static int offset;
  static bool reset_colors;
  static int color_selected;
  static std::int32_t color;  // packed colour, the first byte lowest
  static bool brush_clean;
  static const engine::Color effect_base;
  static std::vector<int> DOTS_COLOR;

  static int GET_DOTS_COLOR(int min);
  static void reset();
};
