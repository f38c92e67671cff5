/*
 * Moves the on-screen cursor and, under controller input, turns sticks and buttons into the
 * pointer messages that colliders receive. Each frame the derived class's update_cursor runs
 * first; then, with the cursor switch on, follow_pointer sets x and y from the mouse, a controller
 * in use overrides them, and end_default writes the position once. The shared glg::input decides
 * which branch applies, and glg::posx and posy hold the controller's screen point between frames.
 */
#include "play_ui/base_cursor.h"

#include "engine/core/app_control.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/controller.h"
#include "engine/picking/raycast.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "play_ui/controller_click.h"
#include "play_ui/cursor_motion.h"
#include "shared_state/app_cache.h"
#include "shared_state/glg.h"
#include "switches/setgg.h"
#include "toolkit/builders/builders.h"
#include "toolkit/builders/cursor_messages.h"
#include "toolkit/builders/sound.h"

namespace {

using engine::PadButton;

constexpr engine::Vec3 hidden_scale{0, 0, 0}, shown_scale{1, 1, 1};
constexpr float button_volume = 0.95f;

float screen_w() { return float(engine::device().width); }
float screen_h() { return float(engine::device().height); }

void switch_input(glg::Input kind, const char* log_name) {
  glg::input = kind;
  engine::log_line(log_name);
}

}  // namespace

void BaseCursor::start() {
  // With the switch off create_cursor is not called, yet update still calls update_cursor, so a
  // derived class must cope with having no brush.
  if (!setgg::CURSOR()) return;
  engine::set_system_pointer_wanted(false);
  engine::Object& o = object();
  o.set_world_position({0, 0, plane_z});
  o.set_local_rotation({tilt, 0, 0});  // the application object, its parent, does not turn
  recentre_controller_cursor();
  // Shrunk to nothing until the first end_default has placed it, so it does not show at its
  // starting position.
  o.set_local_scale(hidden_scale);
  create_cursor();
}

void BaseCursor::update() {
  update_cursor();
  if (setgg::CURSOR()) update_android();
}

void BaseCursor::recentre_controller_cursor() {
  glg::cursor_x(screen_w() * 0.5f);
  glg::cursor_y(screen_h() * 0.5f);
}

void BaseCursor::update_default() {
  follow_pointer();
  end_default();
}

void BaseCursor::follow_pointer() {
  const engine::Input& in = engine::input();
  if (in.mouse_pressed()) make_animate();
  const engine::Vec2 mouse = in.mouse_position();
  // Runs under every input kind. Under controller input steer_and_click replaces x and y later in
  // the same frame, before the cursor is placed.
  screen_to_plane_of_cursor(mouse.x, mouse.y);
  // The two tests exclude each other through the touch list: a mouse press with a finger down
  // counts as touch.
  if (glg::input != glg::Input::Touch && !in.touches().empty()) switch_input(glg::Input::Touch, "Touch");
  if (glg::input != glg::Input::Mouse && in.touches().empty() && in.mouse_pressed()) switch_input(glg::Input::Mouse, "Mouse");
}

void BaseCursor::screen_to_plane_of_cursor(float px, float py) {
  play_ui::screen_to_plane(px, py, screen_w(), screen_h(), l::get_x_coord(plane_distance), l::get_y_coord(plane_distance), x, y);
}

void BaseCursor::update_android() {
  // The mouse and touch steps, once; the cursor is placed once at the end, so that a still
  // controller cursor does not move back and forth within a frame.
  follow_pointer();
  const engine::Controller pad = engine::active_controller(engine::input());
  // A held button is what switches to the controller; moving a stick alone does not. Recentring
  // happens only on the switch, so later frames steer on from the last point.
  if (glg::input != glg::Input::Controller && pad.any_button_held()) {
    switch_input(glg::Input::Controller, "Controller");
    recentre_controller_cursor();
  }
  // The frame that switches also steers and clicks, so the press that brought the controller in
  // can already act near the screen's centre.
  if (glg::input == glg::Input::Controller) steer_and_click(pad);
  end_default();
}

void BaseCursor::steer_and_click(const engine::Controller& pad) {
  const float w = screen_w(), h = screen_h();
  play_ui::move_cursor(glg::posx, glg::posy, {pad.left_stick(), pad.right_stick(), pad.dpad()}, w, h,
                       engine::time().delta_time);
  // Projected after the move, so that the drawn cursor and the ray below use the same screen
  // point.
  screen_to_plane_of_cursor(glg::posx, glg::posy);

  const bool down = play_ui::click_went_down(pad), up = play_ui::click_went_up(pad);
  engine::Scene& scene = object().scene();
  engine::Camera* camera = scene.main_camera();
  // Without a camera or with an empty screen only the ray is skipped; the wobble and the menu
  // buttons below still work.
  if (camera && w > 0 && h > 0) {
    if (auto hit = engine::raycast(scene, camera->screen_ray(glg::posx, glg::posy, w, h))) {
      engine::Object& target = *hit->object;
      // Sent every frame the ray hits, and before down and up, so the target learns that the
      // pointer is on it before it is pressed.
      target.send(msg_cursor_over);
      if (down) {
        engine::log_detail("click");
        target.send(msg_cursor_down);
      }
      if (up) {
        engine::log_detail("click up");
        target.send(msg_cursor_up);
      }
    }
  }
  if (down) make_animate();
  // lock_back holds back both menu buttons but not the clicks sent above.
  if (!glg::lock_back && pad.went_down(PadButton::action4)) {
    l::play(app_cache::snd_button, button_volume);
    controller_pages();
  }
  if (!glg::lock_back && pad.went_down(PadButton::command)) {
    l::play(app_cache::snd_button, button_volume);
    controller_settings();
  }
}

void BaseCursor::end_default() {
  engine::Object& o = object();
  // The depth is carried over from the object, so placing the cursor moves it only within its
  // plane.
  const float z = o.world_position().z;
  const float hx = l::get_x_coord(plane_distance), hy = l::get_y_coord(plane_distance);
  if (glg::input == glg::Input::Touch) {
    // Out of sight, just beyond the top right corner.
    o.set_world_position({hx + touch_rest_beyond, hy + touch_rest_beyond, z});
    o.set_local_scale(hidden_scale);
  } else {
    o.set_world_position({x, y, z});
    // For a screenshot the cursor is scaled to nothing but still placed, so it reappears at the
    // right spot once the flag is cleared.
    o.set_local_scale(glg::screenshot ? hidden_scale : shown_scale);
  }
}
