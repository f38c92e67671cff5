#pragma once
// The little sums of the arithmetic mode: which operations the profile allows (one prime per
// operation in the profile's `math_v`), one example at a time with its right answer and three
// distinct wrong ones. Every result is a whole number from 0 up: no negative differences, no
// remainders, no division by zero.
#include <string>

#include "toolkit/atlas/atlas_rect.h"

class Math {
 public:
  enum class Mode { Plus10 = 0, Plus20, Plus99, Minus10, Minus20, Minus99, Multiplication, Division };
  static constexpr int mode_count = 8;

  // The last example made by gen().
  static inline std::string example = "0";
  static inline std::string ansver = "0";
  static inline std::string error1 = "0", error2 = "0", error3 = "0";
  static inline int range = 21;  // wrong answers are drawn from 0 .. range - 1

  // Operation `mode` (0..7) is enabled in the current profile; false for any other number.
  static bool get_settings(int mode);
  // Enabling one range of addition (or subtraction) switches the other two ranges off; at least
  // one operation always stays enabled.
  static void set_settings(int mode, bool val);
  static void toggle_settings(int mode);
  // The arithmetic submenu's picture of `mode` in its current state.
  static const AtlasRect& get_tex(int mode);

  // One enabled operation, uniformly chosen (Plus10 when none is).
  static Mode get_rand();
  static void gen();
  // Each makes the example text, sets `range` and returns the right answer.
  static int gen_addition(int margin);
  static int gen_subtraction(int margin);
  static int gen_multiplication();
  static int gen_division();
};
