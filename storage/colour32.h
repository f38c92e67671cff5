#pragma once
// A colour as four bytes: red, green, blue, alpha. White (red, green and blue all 255, whatever
// the alpha) marks a region that is not coloured.
#include <cstdint>

struct Colour32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  bool is_white() const { return r == 255 && g == 255 && b == 255; }
  bool operator==(const Colour32&) const = default;
};

inline constexpr Colour32 kWhite{};
