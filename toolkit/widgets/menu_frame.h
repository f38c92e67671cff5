#pragma once
// The frame of a menu panel, on the menu root: the whole overlay grows in from nothing when the
// panel is built, and when anyone sets the close request `glg::delete_menu` it grows to twice its
// size while its widgets fade out, then destroys itself. While the frame lives, the marker object
// "menu-exist" beside it tells every other menu to wait.
#include "engine/core/tween.h"
#include "engine/math/vec.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace l {
// Turns the direction of `from` towards `to` uniformly by angle while the length goes linearly from
// |from| to |to|; u is clamped to 0..1. A zero vector at either end gives the straight blend.
engine::Vec3 slerp(engine::Vec3 from, engine::Vec3 to, float u);
}  // namespace l

class DefaultMenu : public engine::Behaviour {
 public:
  // Opening and closing both take this long; the widgets' fades and the backdrop's too.
  static constexpr float animation_seconds = 0.5f;
  static constexpr engine::Vec3 opening_from{0, 0, 1}, shown{1, 1, 1}, closing_to{2, 2, 1};

  bool emerge = true;    // the first frame has not finished the set-up yet
  bool delete_ = false;  // closing (the frame's `delete` flag)
  bool created = false;  // fully open
  engine::Handle<engine::Object> s;  // the "menu-exist" marker
  engine::Tween<engine::Vec3> scale_change{animation_seconds};  // the opening or closing

  void start() override;
  void update() override;
  void on_destroy() override;
  const char* type_name() const override { return "DefaultMenu"; }

 private:
  void animate();
};
