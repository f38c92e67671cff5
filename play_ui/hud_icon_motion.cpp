#include "play_ui/hud_icon_motion.h"

#include <cmath>

namespace play_ui {
namespace {

constexpr float two_pi = 6.2831855f;
constexpr float small_icon = 0.8f, palette_icon = 1;

// The eraser: squashed and stretched by this much, this many radians a second.
constexpr float clean_squash = 0.08f, clean_speed = 6;
// The palette: rocked this many degrees either way.
constexpr float palette_rock = 10, palette_speed = 4;
// The cog: turned at this many degrees a second, up to an eighth of a turn.
constexpr float cog_speed = 40, cog_turn = 45;
// The picture grid: grows by this much and sways this many degrees.
constexpr float pages_grow = 0.07f, pages_sway = 6, pages_speed = 3;

engine::Vec3 flat(float x, float y) { return {x, y, 1}; }

}  // namespace

float icon_size(HudButton type) { return type == HudButton::Palitra ? palette_icon : small_icon; }

IconPose icon_pose(HudButton type, float timer) {
  const float rest = icon_size(type);
  const IconPose resting{flat(rest, rest), 0, true};
  switch (type) {
    case HudButton::Clean: {
      if (clean_speed * timer > two_pi) return resting;
      const float a = clean_squash * std::sin(clean_speed * timer);
      return {flat(rest + a, rest - a), 0, false};
    }
    case HudButton::Palitra:
      if (palette_speed * timer > two_pi) return resting;
      return {flat(rest, rest), palette_rock * std::sin(palette_speed * timer), false};
    case HudButton::Settings:
      if (cog_speed * timer >= cog_turn) return resting;
      return {flat(rest, rest), cog_speed * timer, false};
    case HudButton::Pages: {
      if (pages_speed * timer > two_pi) return resting;
      const float a = std::sin(pages_speed * timer);
      const float s = rest + pages_grow * a;
      return {flat(s, s), pages_sway * a, false};
    }
  }
  return resting;
}

}  // namespace play_ui
