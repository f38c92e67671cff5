#pragma once
// A pot's colour as the pots and the brush show it (floats), as the profile stores it and as the
// brush colour gl::color holds it (four bytes packed, red lowest).
#include <cstdint>

#include "engine/math/vec.h"
#include "storage/colour32.h"

namespace play_ui {

// Opaque whatever the stored alpha.
engine::Color to_color(Colour32 c);
// Opaque, each channel rounded to the nearest byte.
std::int32_t to_packed(const engine::Color& c);
// The colour of a packed one (opaque).
engine::Color from_packed(std::int32_t packed);

}  // namespace play_ui
