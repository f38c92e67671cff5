#pragma once
// How the icon of each corner button moves while it plays: the eraser squashes, the palette rocks,
// the cog turns an eighth of a turn, the picture grid breathes and sways.
#include "engine/math/vec.h"

namespace play_ui {

enum class HudButton { Settings = 0, Palitra = 1, Pages = 2, Clean = 3 };

// The icon's pose `timer` seconds into its animation, and whether the animation is over (the pose
// is then the resting one).
struct IconPose {
  engine::Vec3 scale;
  float rotation_z = 0;  // degrees
  bool done = false;
};
IconPose icon_pose(HudButton type, float timer);

// The icon's size at rest, in units of the button.
float icon_size(HudButton type);

}  // namespace play_ui
