/*
 * Converts pot colours between float channels and packed bytes, forcing full opacity both ways.
 */
#include "play_ui/pot_colour.h"

#include <algorithm>
#include <cmath>

#include "storage/byte_packing.h"

namespace play_ui {
namespace {
// NaN and infinities become 0 before clamp and lround see them. Otherwise 0.5 gives 127.5, which
// rounds to 128.
int to_byte(float v) { return std::isfinite(v) ? int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)) : 0; }
constexpr int opaque = 255;
}  // namespace

// Pots are always opaque, whatever a stored colour says.
engine::Color to_color(Colour32 c) { return {float(c.r) / 255.0f, float(c.g) / 255.0f, float(c.b) / 255.0f, 1}; }

std::int32_t to_packed(const engine::Color& c) { return l::btoi(to_byte(c.r), to_byte(c.g), to_byte(c.b), opaque); }

engine::Color from_packed(std::int32_t packed) {
  // Bytes 1 to 3 are red, green and blue; the packed alpha is not read.
  return to_color(Colour32{std::uint8_t(l::itob(packed, 1)), std::uint8_t(l::itob(packed, 2)), std::uint8_t(l::itob(packed, 3)), opaque});
}

}  // namespace play_ui
