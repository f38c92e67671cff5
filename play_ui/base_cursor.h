#pragma once
// The shared on-screen cursor. It follows the input kind by the last device used (glg::input: any
// touch -> touch; a mouse click with no finger down -> mouse; any controller button -> controller,
// tested last so it wins a tie), follows the mouse or is steered by the controller, and under
// controller input casts a ray through its screen point every frame, sending "OnOver", "OnDown"
// and "OnUp" by name to what it hits, the way mouse and touch reach the colliders. A click makes
// it wobble. A game derives from it to build its own brush and open its menus.
#include "engine/scene/behaviour.h"
#include "shared_state/cursor_wobble.h"

namespace engine { class Controller; }

// The click wobble (timer, animate, make_animate) is CursorWobble's.
class BaseCursor : public engine::Behaviour, public CursorWobble {
 public:
  // The cursor's rest pose: the plane in front of the picture, tilted forward.
  static constexpr float plane_z = -83;
  static constexpr float plane_distance = 17;  // l::get_x_coord(17) is the plane's half-width
  static constexpr float tilt = 35;
  // Under touch input the brush rests out of sight, this far beyond the top right corner of its
  // plane, and shrunk to nothing.
  static constexpr float touch_rest_beyond = 1;

  // The cursor's world position on its plane, recomputed every frame.
  float x = 0, y = 0;

  void start() override;
  void update() override;

  // The per-frame steps (called by the cursor itself).
  void update_default();
  void update_android();
  void end_default();

 protected:
  virtual void create_cursor() = 0;
  virtual void update_cursor() = 0;
  virtual void controller_pages() = 0;
  virtual void controller_settings() = 0;

 private:
  void recentre_controller_cursor();
  // update_default's steps before placing the cursor: wobble on a click, follow the mouse, switch
  // to touch or mouse input.
  void follow_pointer();
  void screen_to_plane_of_cursor(float px, float py);
  void steer_and_click(const engine::Controller& pad);
};
