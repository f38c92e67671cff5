/*
 * Turns pointer and cursor messages into flags and timers, which update() plays out as scale
 * changes on the pot's root. A press publishes the pot's colour and number through gl, while the
 * long press is counted in OnOver(), so it advances only while hover messages keep coming.
 * update() applies appearing, shrinking and the bounce in that order, so the last one active
 * decides the frame's size.
 */
#include "play_ui/color_pot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/pointer_router.h"
#include "play_ui/controller_click.h"
#include "play_ui/play_menus.h"
#include "play_ui/pot_colour.h"
#include "play_ui/pot_bubbles.h"
#include "shared_state/app_cache.h"
#include "shared_state/appg_state.h"
#include "shared_state/gl.h"
#include "storage/config.h"
#include "toolkit/builders/cursor_messages.h"
#include "toolkit/builders/sound.h"

namespace {

// The single-precision constants of the animations.
constexpr float half_pi = 1.5707964f, two_pi = 6.2831855f;

float frame_time() { return engine::time().delta_time; }

bool pointer_input() { return glg::input != glg::Input::Controller; }

// The press that opens the picker is still held: the mouse button or a finger, or under
// controller input the controller's click.
bool press_held() {
  const engine::Input& in = engine::input();
  if (glg::input == glg::Input::Controller) return play_ui::click_held(engine::active_controller(in));
  if (in.mouse_held()) return true;
  return std::any_of(in.touches().begin(), in.touches().end(), [](const engine::Touch& t) { return !t.ended; });
}

}  // namespace

void tint_pot_part(engine::Object* part, const engine::Color& color) {
  auto* r = part ? part->get<engine::MeshRenderer>() : nullptr;
  // An equal colour returns before own_material() is asked for, so a repeated tint leaves the
  // material alone.
  if (!r || !r->material || r->material->color == color) return;
  engine::Material& m = r->own_material();
  m.color = color;
  m.changed();
}

ColorPot::ColorPot() {
  // The input kind is tested per message, not at construction, so a switch of device during play
  // takes effect at once.
  answer(engine::msg_pointer_down, [this] { if (pointer_input()) OnDown(); });
  answer(engine::msg_pointer_over, [this] { if (pointer_input()) OnOver(); });
  answer(engine::msg_pointer_up, [this] { if (pointer_input()) OnUp(); });
  answer(msg_cursor_down, [this] { OnDown(); });
  answer(msg_cursor_over, [this] { OnOver(); });
  answer(msg_cursor_up, [this] { OnUp(); });
}

void ColorPot::set_root_scale(engine::Vec3 s) {
  if (engine::Object* r = root.get()) r->set_local_scale(s);
}

float ColorPot::root_size() const {
  engine::Object* r = root.get();
  return r ? r->local_scale().x : rest_size;
}

void ColorPot::restart() {
  start = true;
  start_timer = 0;
  set_root_scale({built_size, built_size, built_size});
  if (appg_state::cfg) color = play_ui::to_color(appg_state::cfg->get_custom_color(number));
  tint_pot_part(lenta.get(), color);
}

void ColorPot::restart_if_color_changed() {
  if (appg_state::cfg && !(play_ui::to_color(appg_state::cfg->get_custom_color(number)) == color)) restart();
}

void ColorPot::OnDown() {
  palitra = true;
  palitra_timer = 0;
  click = true;
  click_timer = 0;
  play_ui::play_bubbles(bub.get(), color);
  gl::color_selected = number;
  gl::brush_clean = false;
  gl::color = play_ui::to_packed(color);
  l::play(app_cache::snd_banka);
}

void ColorPot::OnUp() {
  palitra = false;
  palitra_timer = 0;
}

void ColorPot::OnOver() {
  if (palitra && press_held()) {
    palitra_timer += frame_time();
    if (palitra_timer > long_press_seconds) {
      // Clearing the flag makes one press open the menu once, even if the button stays down.
      palitra = false;
      play_ui::open_menu(play_ui::play_menus().colour_picker, "colour picker");
    }
  }
  is_hover = true;
  const float s = std::fmin(root_size() + frame_time(), hover_size);
  set_root_scale({s, s, s});
  ower = 1;
}

void ColorPot::update() {
  const float dt = frame_time();
  // The pointer left: no hover notification for a whole frame.
  if (ower > 0) {
    // OnOver() sets 1 and the next update makes it 2; a second update with no OnOver() in between
    // finds the 2 and ends the hover, which also cancels a pending long press.
    if (ower == 2) {
      ower = 0;
      is_hover = false;
      palitra = false;
    } else {
      ++ower;
    }
  }
  if (start) {
    if (start_timer <= 1) {
      start_timer += dt;
      // A quarter sine over one second: at 0.5 s the size is sin(0.785) = 0.71, and the growth
      // slows toward 1.
      const float s = std::sin(start_timer * half_pi);
      set_root_scale({s, s, s});
    } else {
      set_root_scale({rest_size, rest_size, rest_size});
      start = false;
    }
  }
  if (!is_hover && root_size() > rest_size) {
    const float s = std::fmax(root_size() - dt * grow_speed, rest_size);
    set_root_scale({s, s, s});
  }
  if (click) {
    click_timer += dt;
    if (click_timer < bounce_seconds) {
      // One full sine wave in 0.3 s: at 0.075 s a is 0.03, giving (1.12, 1.18, 1.12), and at 0.225
      // s it is -0.03, giving (1.18, 1.12, 1.18).
      const float a = bounce_depth * std::sin(click_timer * two_pi / bounce_seconds);
      set_root_scale({hover_size - a, hover_size + a, hover_size - a});
    } else {
      // The bounce ends at hover size even if the pointer has gone; the shrink above then takes
      // over from the next frame.
      set_root_scale({hover_size, hover_size, hover_size});
      click = false;
    }
  }
}
