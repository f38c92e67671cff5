#pragma once
// The bubbles that rise from a pot when it is pressed: "bubble" + the pot's number, an instance of
// the built-in effect "interface.pak/banka-effect" built with the pot and idle until the pot is
// pressed, each bubble then a random mix of the pot's colour and a pale one (gl::effect_base).
// They sit in the pot's strip, not on the pot, so that the pot's bounce does not shake them: at the
// pot's place, turned -90 degrees about the pot's own x axis (the effect's forward axis is then the
// pot's up) and moved bubble_rise along it, out of the jar's mouth.
#include "engine/math/vec.h"
#include "engine/scene/object.h"

namespace play_ui {

inline constexpr float bubble_rise = 2.55f;
// The effect's turn in its strip: the pot's turn (40, 180, 40) on the left strip, mirrored on the
// right, followed by -90 degrees about its own x axis, as Euler angles.
inline constexpr engine::Vec3 left_bubble_turn{-35.932f, 127.4537f, 37.4537f};
inline constexpr engine::Vec3 right_bubble_turn{-35.932f, -127.4537f, -37.4537f};

// The idle bubbles of pot `number` in its strip; null (and the template's log line) when the effect
// is not built in.
engine::Object* add_bubbles(engine::Object& strip, int number);
// Puts the bubbles of pot `number` at the pot (a child of the same strip), wherever it stands now.
void place_bubbles(engine::Object& bubbles, const engine::Object& pot, int number);
// Lets the bubbles rise in `color` (they may be missing: then nothing rises).
void play_bubbles(engine::Object* bubbles, const engine::Color& color);

}  // namespace play_ui
